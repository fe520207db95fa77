#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

namespace engine {
class LoadContext;
}

namespace game {

// A curve of keys (time, value, in and out slopes), evaluated with cubic Hermite segments
// and held flat before the first key and after the last. An empty curve is 0 everywhere.
// Authored as an array of keys, each [time, value] (slopes follow the neighbouring
// segments, so such a curve is piecewise linear) or [time, value, inSlope, outSlope].
class AnimationCurve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    float inSlope = 0.f;
    float outSlope = 0.f;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);
  // Smooth start and end (flat slopes at both keys).
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

  // Reads settings[key] when present; a malformed curve is an error and leaves this one.
  bool Read(const nlohmann::json& settings, std::string_view key, engine::LoadContext& ctx);

 private:
  std::vector<Key> keys_;  // ascending time
};

}  // namespace game
