#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// The notices the services show: the message window's short toast, and its gift window
// with a picture (an atlas sprite name such as "icons/coin") and a text.
class ServiceNotice {
 public:
  // A fixed notice of the services in the player's language (other texts as they stand).
  static std::string InLanguage(std::string_view text);
  static void Toast(std::string_view text);
  static void Gift(std::string_view spriteName, std::string_view text);
};

}  // namespace game
