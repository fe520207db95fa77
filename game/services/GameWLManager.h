#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "game/services/GameWL.h"

namespace game {

class FileManager;

// The cross-promotion catalogue: one entry per store package id, with its picture loaded
// from the data folder.
class GameWLManager {
 public:
  int id = -1;
  std::vector<GameWL> gameWLS;
  glm::vec2 menuShowPos{25.f, 25.f};
  glm::vec2 storeShowPos{0.f, 410.f};
  glm::vec2 playShowPos{0.f, 410.f};
  glm::vec2 exitShowPos{0.f, 410.f};

  // Replaces the entry with the same package id (exact match), then appends the new one.
  void addGameWL(GameWL gamewl);
  // Loads every entry's picture from its file in the data folder, scaled by LcAds' factors.
  // An entry whose file is missing or unreadable is left without a picture.
  void loadTextures(const FileManager& files);
};

}  // namespace game
