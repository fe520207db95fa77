#pragma once

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace game {

// One promoted game of the cross-promotion catalogue, keyed by its store package id.
struct GameWL {
  int adtype = 0;
  std::string name;
  std::string package;
  std::string img;       // picture address
  std::string filename;  // the downloaded picture in the data folder
  bool bMenuShow = true;
  bool bStoreShow = false;
  bool bPlayShow = true;
  bool bExitShow = false;
  int showinterval = 180;  // seconds between showings
  int showcount = 2;
  int hasShowCount = 0;
  std::shared_ptr<engine::Texture> texture;
};

}  // namespace game
