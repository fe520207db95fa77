#pragma once

#include "engine/core/NullPort.h"

namespace game {

// Port: what the race buttons ask of the photo mode. The race's screens provide it with
// world.Provide<PhotoMode>(this); callers use ServiceOr<PhotoMode, NullPhotoMode>.
class PhotoMode {
 public:
  virtual ~PhotoMode() = default;
  // Freezes the race and flies a free camera until Continue.
  virtual void OpenPhotoMode() = 0;
  // Saves the next drawn frame in the data folder's "screenshots/" and names it in a toast.
  virtual void SaveScreenshot() = 0;
};

class NullPhotoMode final : public PhotoMode, public engine::NullPort {
 public:
  NullPhotoMode() : NullPort("PhotoMode") {}
  static NullPhotoMode& Shared() {
    static NullPhotoMode instance;
    return instance;
  }
  void OpenPhotoMode() override { Unconnected("OpenPhotoMode"); }
  void SaveScreenshot() override { Unconnected("SaveScreenshot"); }
};

}  // namespace game
