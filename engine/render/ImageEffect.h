#pragma once

#include "engine/core/Component.h"

namespace engine {

class Graphics;
class RenderTexture;

// A component on a camera's object that post-processes what the camera rendered. Effects
// run in component order after the camera has drawn; each reads `source` and must fill
// `destination` (same size and format). Never called in headless runs.
class ImageEffect : public Component {
 public:
  virtual void OnRenderImage(Graphics& graphics, RenderTexture& source,
                             RenderTexture& destination) = 0;
};

}  // namespace engine
