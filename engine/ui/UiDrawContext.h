#pragma once

namespace engine {

class Batch2D;

// What a graphic needs to draw itself: the batch (screen pixels, origin bottom left) and
// its canvas's scale factor (canvas units to pixels), used to shape text at screen size.
struct UiDrawContext {
  Batch2D& batch;
  float canvasScale = 1.f;
};

}  // namespace engine
