/*
 * Swaps the left and right anchors and keeps the row; other anchors come back unchanged, so
 * mirroring twice gives the first anchor again.
 */
#include "game/text_audio/TextDirection.h"

namespace game {

engine::TextAnchor TextDirection::Mirrored(engine::TextAnchor a) {
  using A = engine::TextAnchor;
  switch (a) {
    case A::UpperLeft:
      return A::UpperRight;
    case A::UpperRight:
      return A::UpperLeft;
    case A::MiddleLeft:
      return A::MiddleRight;
    case A::MiddleRight:
      return A::MiddleLeft;
    case A::LowerLeft:
      return A::LowerRight;
    case A::LowerRight:
      return A::LowerLeft;
    default:
      return a;
  }
}

}  // namespace game
