#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/flow/SceneSignals.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/ITouchMask.h"

namespace nuvo {

class Camera;
class GameData;
class GameRecordStateModel;
class GestureRecognizer;
class IModalityManager;

class ScreenMaskControl;

/// What all scenes have in common, for the whole run: the state of the scene change, the touch mask, popups, and the
/// rules for the daily invitation and for asking for a rating.
class GameMainController : public GameView, public ITouchMask {
 public:
  Ref<ScreenMaskControl> m_ScreenMask;
  Ref<GestureRecognizer> m_TouchGestures;

  /// Empty until it has started.
  static Ref<GameMainController> Instance();
  static Ref<Camera> UICamera();

  // ---- The scene change

  /// Tells the scene that is being left where the player goes.
  Signal<GameSceneId> SceneEndSignl;
  /// No change is under way. A new scene waits for this before it animates.
  bool SceneTranstionFinished = false;
  /// Until SceneTranstionFinished, within what a change may take.
  Routine UntilSceneChanged();
  /// Holds a change for as long as the old scene needs to end.
  bool DelaySceneEndSignal = false;

  static SceneStatus SceneStaus();
  static void SetSceneStaus(SceneStatus status);
  static bool StatusEnableTouch() { return SceneStaus() != SceneStatus::Play; }

  // ---- Touches

  /// The scenes' shared permission to drag and to press their buttons.
  bool isCanDrag = false;
  bool AllowUiTouch = false;

  /// Whether the finger is over the interface.
  bool IsCanvasTouched() const;
  void SetTouchEnable(bool enable) override;
  bool GetTouchEnable() const;
  /// Switches the recognition of gestures on or off.
  void SetFingerEnable(bool enable);

  // ---- Popups and waiting

  /// In front of whichever popup is open.
  void ShowPopup(const std::string& templatePath);
  bool isPopupShowing() const;
  void StartActivityIndicator(std::string text);
  void StopActivityIndicator();
  /// Covers the screen and shows the indicator.
  void ShowShieldMask(bool enable);

  // ---- Rules

  bool canShowRateus() const;
  /// Until the next daily invitation; negative once it is due.
  TimeSpan dailyRemaining() const;
  bool isDailyFinish() const { return dailyRemaining() <= TimeSpan::zero(); }
  void SetNextDailyTime();

  void Start() override;

 private:
  void OnRegister() override;

  Inject<GameRecordStateModel> gameRecord{this};
  Inject<GameData> gameData{this};
  Inject<IModalityManager> modalityManager{this};
  Inject<SceneStatusChangedSingal> statusChangedSignal{this};

  /// Set while the indicator shows.
  std::optional<std::string> indicatorText_;
  Ref<Node> shieldMask_;
};

}  // namespace nuvo
