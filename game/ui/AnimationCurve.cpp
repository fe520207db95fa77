/*
 * Builds keyed curves in code or from JSON and evaluates them by cubic Hermite interpolation.
 * Evaluate relies on keys_ being in ascending time: the constructor sorts to ensure it, while Read
 * rejects keys out of order. The factories and Read differ only in how they fill in the slopes.
 */
#include "game/ui/AnimationCurve.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "engine/core/LoadContext.h"

namespace game {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their given order, which decides the values before and
  // after a step.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two keys at the same time have no slope; 0 avoids the division.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
  return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::Constant(float value) {
  return AnimationCurve({{0.f, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.f, 0.f}, {t1, v1, 0.f, 0.f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The time now lies strictly between the first and last keys, so the first later key has a
  // neighbour before it. Among keys sharing a time, the last one starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0.f) return b.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Hermite weights over s from 0 to 1. Slopes are per unit of time, hence the factor dt. For
  // EaseInOut(0, 0, 1, 1) at 0.25, h01 is 0.15625, which is the result.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outSlope + h01 * b.value + h11 * dt * b.inSlope;
}

bool AnimationCurve::Read(const nlohmann::json& settings, std::string_view key,
                          engine::LoadContext& ctx) {
  auto it = settings.find(key);
  if (it == settings.end()) return false;
  const std::string field(key);
  if (!it->is_array() || it->empty()) {
    ctx.Error(field + ": expected an array of keys [time, value(, inSlope, outSlope)]");
    return false;
  }
  std::vector<Key> keys;
  std::vector<bool> explicitSlopes;
  for (std::size_t i = 0; i < it->size(); ++i) {
    const auto& k = (*it)[i];
    const bool shapeOk =
        k.is_array() && (k.size() == 2 || k.size() == 4) &&
        std::all_of(k.begin(), k.end(), [](const auto& v) { return v.is_number(); });
    if (!shapeOk) {
      ctx.Error(field + ": key " + std::to_string(i) +
                " must be [time, value] or [time, value, inSlope, outSlope]");
      return false;
    }
    Key key{k[0].get<float>(), k[1].get<float>()};
    if (k.size() == 4) {
      key.inSlope = k[2].get<float>();
      key.outSlope = k[3].get<float>();
    }
    // Equal times pass, which allows a step.
    if (!keys.empty() && key.time < keys.back().time) {
      ctx.Error(field + ": key " + std::to_string(i) + " is earlier than the key before it");
      return false;
    }
    keys.push_back(key);
    explicitSlopes.push_back(k.size() == 4);
  }
  // Two-number keys take the slopes of their segments: the curve runs straight between them.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (explicitSlopes[i]) continue;
    // Example: [0, 0], [0.5, 1], [1, 0] gives the middle key an inSlope of 2 and an outSlope of
    // -2.
    auto slope = [&](std::size_t a, std::size_t b) {
      const float dt = keys[b].time - keys[a].time;
      return dt > 0.f ? (keys[b].value - keys[a].value) / dt : 0.f;
    };
    keys[i].inSlope = i > 0 ? slope(i - 1, i) : 0.f;
    keys[i].outSlope = i + 1 < keys.size() ? slope(i, i + 1) : 0.f;
  }
  // Replaced only after every key has passed, so a failed read keeps the old curve.
  keys_ = std::move(keys);
  return true;
}

}  // namespace game
