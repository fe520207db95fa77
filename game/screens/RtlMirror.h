#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// Mirrors the horizontal layout below its object while a right-to-left language shows (and
// back when another is chosen), as a phone's right-to-left layout does: every descendant's
// anchors, pivot and x offset are reflected about its parent's centre, the labels no
// language key binds swap left and right alignment (bound labels align themselves), and the
// pictures named in "flip" (arrows) turn half round to point the other way. A reflection undoes
// itself, so the authored layout comes back exactly. Authored settings: "flip" (object names),
// "keep" (objects that move to their mirrored place but keep their inside as authored, such
// as a number's digit places).
class RtlMirror : public engine::Component {
 public:
  bool mirrored() const { return mirrored_; }

  void Configure(const nlohmann::json& settings, engine::LoadContext& ctx) override;
  void Start() override;
  void Update() override;

 private:
  void Follow();
  void Reflect(engine::Transform& parent);

  std::vector<std::string> flip_, keep_;
  bool mirrored_ = false;
};

}  // namespace game
