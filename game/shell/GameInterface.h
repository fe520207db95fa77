#pragma once

namespace game {

// The registered reward dispatcher. The base grants nothing.
class GameInterface {
 public:
  static GameInterface* gameInterface;
  static void SetInterface(GameInterface* instance) { gameInterface = instance; }

  virtual ~GameInterface();
  virtual void AddCoins(int /*coins*/) {}
};

}  // namespace game
