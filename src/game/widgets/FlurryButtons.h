#pragma once

#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

/// Views that stand beside a button and tell analytics of its clicks.
namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;

/// Sends an event for each name and value.
class GameButtonFlurryView : public GameView, public ClickHandler {
 public:
  std::string eventName;
  std::vector<std::string> parameterNams, parameterValues;
  /// Puts the scene's name before the event's.
  bool needSceneId = false;

  void SendFlurryData();
  void OnPointerClick(const PointerEvent&) override { SendFlurryData(); }

 private:
  Inject<GamePluginManager> pluginManager{this};
};

/// Sends one event when content calls OnClick.
class NormalButtonFlurry : public GameView {
 public:
  std::string flurryEvent, flurryKey, flurryValue;

  void OnClick();

 private:
  Inject<GamePluginManager> pluginMgr{this};
};

/// Marks the next scene as entered by the bubble, and then clicks the Button beside it.
class GameBubbleClickFlurryView : public GameView, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override;

 private:
  Inject<GameData> gameData{this};
};

/// Marks the next scene as entered by a "next" button, and counts that after the tutorial.
class GameNextButtonFlurryView : public GameView, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent&) override;

 private:
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GameData> gameData{this};
};

/// The more-apps button reports nothing.
class MoreAppFlurry : public GameView {
 public:
  void OnClick() {}
};

}  // namespace nuvo
