/*
 * Translates between layer names, numbers and bit masks over a fixed table whose unnamed slots
 * hold empty strings.
 */
#include "engine/core/LayerTable.h"

#include <charconv>

namespace engine {

LayerTable::LayerTable() {
  names_[0] = "Default";
  names_[1] = "TransparentFX";
  names_[2] = "Ignore Raycast";
  names_[4] = "Water";
  names_[5] = "UI";
}

int LayerTable::NameToLayer(std::string_view name) const {
  // Names are tried before numbers, and empty slots are skipped so "" matches none. "3" gives 3
  // even while unnamed; "3x" and "32" give -1.
  for (int i = 0; i < kCount; ++i)
    if (!names_[i].empty() && names_[i] == name) return i;
  int n = -1;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  if (ec == std::errc() && ptr == name.data() + name.size() && n >= 0 && n < kCount) return n;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  // Static, so the returned reference stays valid for an out-of-range layer.
  static const std::string kEmpty;
  return layer >= 0 && layer < kCount ? names_[layer] : kEmpty;
}

bool LayerTable::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return false;
  names_[layer] = std::move(name);
  return true;
}

std::uint32_t LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  for (auto n : names) {
    int l = NameToLayer(n);
    // {"Default", "UI"} gives 1 | 32 = 33.
    if (l >= 0) mask |= 1u << l;
  }
  return mask;
}

}  // namespace engine
