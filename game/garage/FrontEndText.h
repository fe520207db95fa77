#pragma once

#include <string>
#include <string_view>

#include "game/text_audio/TextTag.h"

namespace game {

// A notice of the front end in the player's language: the caption of `tag` with its {0},
// {1} ... filled in, or `fallback` (filled in the same way) when the caption sheet lacks the
// tag. A caption whose placeholders do not fit is shown as it stands.
std::string FrontEndText(TextTag tag, std::string_view fallback, std::string_view arg0 = {},
                         std::string_view arg1 = {});

}  // namespace game
