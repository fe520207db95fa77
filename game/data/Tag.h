/*
 * Holds the tag names in one place as C strings; being pointers, two of them compare by text only
 * through strcmp, std::string or std::string_view.
 */
#pragma once

namespace game {

// Object tags the race code compares against.
struct Tag {
  static constexpr const char* Player = "Player";
  static constexpr const char* AI = "AI";
  static constexpr const char* Wall = "Wall";
  static constexpr const char* Road = "Road";
  static constexpr const char* StartPos = "StartPos";
  static constexpr const char* NOS1 = "NOS1";
  static constexpr const char* NOS2 = "NOS2";
  static constexpr const char* Tie = "Tie";
  static constexpr const char* Mutou = "Mutou";
  static constexpr const char* LuZhang = "LuZhang";
};

}  // namespace game
