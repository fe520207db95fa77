#pragma once

#include <string>
#include <vector>

namespace engine {

class RenderAssets;

// The data check of models: loads every model a ModelInstance of a template or a scene names
// and checks that the nodes it places or paints exist. One message per fault, naming the
// template or scene, the object and the model file; empty when sound.
class ModelCheck {
 public:
  static std::vector<std::string> Templates(RenderAssets& assets);
};

}  // namespace engine
