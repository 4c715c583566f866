#pragma once

#include "presentation/views/GameView.h"

namespace nuvo {

class CurrencyStateModel;
class EngineLogger;
class IGameDB;
class TextInput;

/// The root of "Debug/DebugCanvas", which InitCommand creates for developers only.
class DebugCanvas : public View {
 public:
  Ref<Node> debugPanel;
  Ref<TextInput> playerIdInput;

  void Start() override;

  void ToggleDebugPanel();
  /// Only tidies and logs the typed id; DebugPanel switches the player.
  void SelectPlayerId();

  /// Calls that a canvas may bind, and that have no meaning in this game.
  void RefreshData() {}
  void Connect() {}
  void ChangeLevel(int by) {}
  void ChangeXp(int by) {}
  void GiveEnergy(int units) {}
  void UseEnergy(int units) {}

 private:
  Inject<IGameDB> gameDB{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
};

/// Steps from closed to the game's own developer view ("Debug/GameDebugCanvas", if there is one), to the panel, and
/// back to closed.
class DebugButton : public GameView {
 public:
  Ref<Node> debugPanel;

  void ToggleOnClick();

 private:
  void OnRegister() override;

  Ref<Node> gameDebugView_;

  Inject<EngineLogger> logger{this};
};

}  // namespace nuvo
