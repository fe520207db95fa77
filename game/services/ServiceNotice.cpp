#include "game/services/ServiceNotice.h"

#include "game/shell/ShellLinks.h"

namespace game {

void ServiceNotice::Toast(std::string_view text) {
  if (auto& toast = ShellLinks::Get().showToast) toast(std::string(text));
}

void ServiceNotice::Gift(std::string_view, std::string_view text) {
  // The gift window comes with the message window; until then the text is a toast.
  Toast(text);
}

}  // namespace game
