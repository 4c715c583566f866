#pragma once

#include <string>

namespace nuvo {

/// Flags of the running game. Never saved.
class GameStateModel {
 public:
  bool GameStarted() const { return gameStarted_; }
  void StartGame() { gameStarted_ = true; }

  const std::string& CurrentSceneName() const { return currentSceneName_; }
  void StartScene(std::string name) { currentSceneName_ = std::move(name); }

 private:
  bool gameStarted_ = false;
  std::string currentSceneName_;
};

}  // namespace nuvo
