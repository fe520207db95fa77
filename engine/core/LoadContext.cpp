/*
 * Reads typed fields from JSON and gathers errors instead of throwing on a wrong type. Each Read
 * checks the type before converting, and writes `out` only on success. False means either absent
 * or wrong, and only the wrong type adds an error, so callers tell the two apart through ok() or
 * errors(). Settings that are not an object count as having no fields.
 */
#include "engine/core/LoadContext.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Shared by the vector reads. `obj` must be an object, which the callers test first, and `out`
// must have room for N floats in a row.
template <int N>
bool ReadVec(LoadContext& ctx, const nlohmann::json& obj, std::string_view key, float* out) {
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_array() || it->size() != N) {
    ctx.Error(fmt::format("'{}' must be an array of {} numbers", key, N));
    return false;
  }
  // Values are gathered here first, so [1, 2, "x"] leaves `out` wholly unchanged and not half
  // written.
  float v[N];
  for (int i = 0; i < N; ++i) {
    if (!(*it)[i].is_number()) {
      ctx.Error(fmt::format("'{}' must be an array of {} numbers", key, N));
      return false;
    }
    v[i] = (*it)[i].get<float>();
  }
  for (int i = 0; i < N; ++i) out[i] = v[i];
  return true;
}

}  // namespace

void LoadContext::Error(std::string_view message) {
  // The place is left out when none is set, which avoids an empty section between the colons.
  if (place_.empty())
    errors_.push_back(fmt::format("{}: {}", file_, message));
  else
    errors_.push_back(fmt::format("{}: {}: {}", file_, place_, message));
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, float& out) {
  // Goes through the double overload, which does the checks and reports the error once; `out` is
  // narrowed only after success.
  double d = out;
  if (!Read(obj, key, d)) return false;
  out = static_cast<float>(d);
  return true;
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, double& out) {
  if (!obj.is_object()) return false;
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_number()) {
    Error(fmt::format("'{}' must be a number", key));
    return false;
  }
  out = it->get<double>();
  return true;
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, int& out) {
  if (!obj.is_object()) return false;
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  // Stricter than the number reads: a value written as 2.0 is a floating-point number in JSON and
  // is refused, not rounded.
  if (!it->is_number_integer()) {
    Error(fmt::format("'{}' must be an integer", key));
    return false;
  }
  out = it->get<int>();
  return true;
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, bool& out) {
  if (!obj.is_object()) return false;
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  // Numbers are not taken as flags, so 0 and 1 are errors here.
  if (!it->is_boolean()) {
    Error(fmt::format("'{}' must be true or false", key));
    return false;
  }
  out = it->get<bool>();
  return true;
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, std::string& out) {
  if (!obj.is_object()) return false;
  auto it = obj.find(key);
  if (it == obj.end()) return false;
  if (!it->is_string()) {
    Error(fmt::format("'{}' must be a string", key));
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, glm::vec2& out) {
  // Passing &out.x relies on the vector's components lying next to each other in memory.
  return obj.is_object() && ReadVec<2>(*this, obj, key, &out.x);
}
bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, glm::vec3& out) {
  return obj.is_object() && ReadVec<3>(*this, obj, key, &out.x);
}
bool LoadContext::Read(const nlohmann::json& obj, std::string_view key, glm::vec4& out) {
  return obj.is_object() && ReadVec<4>(*this, obj, key, &out.x);
}

}  // namespace engine
