#pragma once

#include <nlohmann/json.hpp>

#include <limits>
#include <string>
#include <string_view>

namespace engine {

// One field of an outside JSON object (an asset, a data file), read without ever throwing:
// nlohmann's value() and get<>() throw on a wrong type, which would end the program. The
// caller reports WrongType with its file and place.
class JsonField {
 public:
  enum class Result { Missing, Ok, WrongType };

  static Result Read(const nlohmann::json& object, std::string_view key, std::string& out) {
    return Get(object, key, [&](const nlohmann::json& v) {
      if (!v.is_string()) return false;
      out = v.get<std::string>();
      return true;
    });
  }
  static Result Read(const nlohmann::json& object, std::string_view key, int& out) {
    return Get(object, key, [&](const nlohmann::json& v) {
      if (!v.is_number_integer()) return false;
      const auto n = v.get<std::int64_t>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      out = static_cast<int>(n);
      return true;
    });
  }
  static Result Read(const nlohmann::json& object, std::string_view key, bool& out) {
    return Get(object, key, [&](const nlohmann::json& v) {
      if (!v.is_boolean()) return false;
      out = v.get<bool>();
      return true;
    });
  }
  // The JSON type's name for messages ("string", "number", "array" ...).
  static const char* TypeName(const nlohmann::json& v) { return v.type_name(); }

 private:
  template <typename F>
  static Result Get(const nlohmann::json& object, std::string_view key, F&& take) {
    if (!object.is_object()) return Result::WrongType;
    auto it = object.find(key);
    if (it == object.end()) return Result::Missing;
    return take(*it) ? Result::Ok : Result::WrongType;
  }
};

}  // namespace engine
