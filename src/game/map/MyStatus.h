#pragma once

#include "engine/core/Describe.h"
#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameMainController;
class IModalityManager;
class SoundManager;
struct CanClickButtonSignal;

/// The map's two popups: the ranking and the list of performances.
enum class MyStatusType { Rank, Video };
NUVO_ENUM(MyStatusType, Rank, Video);

struct GameLoadMyStatusSignal : Signal<MyStatusType> {};

class GameLoadMyStatusCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<MyStatusType> myStatusType{this};
  Inject<IModalityManager> modalityManager{this};
};

/// The button for one of them. It works only while the map is the player's.
class GameLoadMyStatusView : public GameView, public ClickHandler, public TouchGate {
 public:
  MyStatusType myStatusType = MyStatusType::Rank;

  void OnPointerClick(const PointerEvent&) override;
  /// Once the map has handed over, and while the town is the player's.
  bool TakesTouch() const override;

 private:
  void OnRegister() override;

  bool canClick_ = false;
  Inject<GameLoadMyStatusSignal> loadMyStatusSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<CanClickButtonSignal> canClickButtonSignal{this};
  Inject<GameMainController> mainCtrl{this};
  Inject<GameData> gameData{this};
};

}  // namespace nuvo
