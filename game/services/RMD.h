#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace game {

// A server reply: result code (-1 until set), message and data.
class RMD {
 public:
  int rc = -1;
  std::string msg;
  nlohmann::json data;

  void setRc(int value) { rc = value; }
  void setMsg(std::string value) { msg = std::move(value); }
  void setData(nlohmann::json value) { data = std::move(value); }
};

}  // namespace game
