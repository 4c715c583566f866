#pragma once

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "game/registry/BeautyData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class GameClinicSickItemView;
class GameData;
class SoundManager;
struct ClinicPlayAniSignal;
struct ClinicTipSignal;
struct IsClinicCanDragSignal;
struct PlayStandLoopSignal;
struct StopPlayStandLoopSignal;

/// What the clinic's tools share: an icon on the panel, a picture of the tool that follows the finger, a tip that finds
/// the sick spots, and the way back to the panel when a reaction lets the tools go again.
class ClinicToolView : public GameView, public PressHandler, public DragHandler {
 public:
  GameClinicItemId itemId = GameClinicItemId::None;
  /// The panel icon, with its picture.
  Ref<Node> selfObj;
  /// The picture that follows the finger; hidden at rest.
  Ref<Node> TargetObj;
  /// The point of the tool's tip.
  Ref<Node> trigger;
  /// Taken off the picture's local position while it is dragged.
  Vec3 offset{0};
  /// Catches every other touch while the finger is on the tool.
  Ref<Node> shiledObj;
  /// The icon's done mark.
  Ref<Node> mCompleteObj;

 protected:
  void OnRegister() override;

  /// The picture at the finger, less the offset.
  void Follow(const PointerEvent& event, Vec3 shift = Vec3(0));
  /// The first thing of the interface that a line through the tip meets, if it is a sick spot; null otherwise.
  Ref<GameClinicSickItemView> SpotUnderTip(bool& hitAnything) const;
  void SetShield(bool catches);
  bool IsIconShown() const;
  void ShowIcon(bool show);
  /// The picture back in its place, hidden, and the icon shown.
  void PutBack();
  /// The picture glides back once she lets go of the tools; `then` runs when it is home.
  Routine MoveBack(std::function<void()> then);
  bool IsDone() const;
  void MarkDone();
  void ShowCompleteMark();

  bool IsCanDrag = true;
  Vec3 initPosition{0};
  Ref<Camera> UICamera;

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<ClinicPlayAniSignal> mClinicPlayAniSignal{this};
  Inject<IsClinicCanDragSignal> mIsCanDragSignal{this};
  Inject<PlayStandLoopSignal> mPlayStandLoopSignal{this};
  Inject<StopPlayStandLoopSignal> mStopPlayStandLoopSignal{this};
  Inject<ClinicTipSignal> mClinicTipSignal{this};
};

}  // namespace nuvo
