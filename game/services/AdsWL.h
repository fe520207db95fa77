#pragma once

namespace game {

// The promotion banner's ad record; empty.
class AdsWL {};

}  // namespace game
