#pragma once

#include <string>
#include <vector>

#include "engine/flow/Signal.h"
#include "kernel/context/GameCommand.h"

namespace nuvo {

class GameData;

/// What an invitation asks the guests to wear: a main style, and the accents that go with it.
struct DressCode {
  std::string masterProperty;
  std::vector<std::string> deputyProperties;

  static const std::vector<DressCode>& All();
  const std::string& getMasterProperty() const { return masterProperty; }
  const std::string& randromDeputyProperty() const;
};

struct RequestDressCodesSignal : Signal<> {};
/// GameData holds a new dress code.
struct DressCodesChangeSignal : Signal<> {};

class RequestDressCodesCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  Inject<GameData> gameData{this};
  Inject<DressCodesChangeSignal> dressCodesChangeSignal{this};
};

}  // namespace nuvo
