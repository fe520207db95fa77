#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LoadContext;
}

namespace game {

// Reads settings[key], an array of sprite names, into `out` when present; a malformed list
// is an error and leaves `out` as it was.
bool ReadSpriteList(const nlohmann::json& settings, std::string_view key, engine::LoadContext& ctx,
                    std::vector<std::string>& out);

}  // namespace game
