#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
// 4 "Water", 5 "UI"; the game names the rest.
class LayerTable {
 public:
  static constexpr int kCount = 32;
  LayerTable();
  // -1 for an unknown name. A decimal string is read as a layer number.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const;
  bool SetName(int layer, std::string name);
  // A mask of the named layers, unknown names ignored.
  std::uint32_t GetMask(std::initializer_list<std::string_view> names) const;

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
