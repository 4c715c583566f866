#pragma once

#include <functional>

#include "engine/ui/PointerEvents.h"
#include "presentation/sound/GameAudioType.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class ITouchMask;
class NVSound;

/// A button that follows the pointer while it is dragged, and then flies back. One at a time can hold the press, and
/// during its drag nothing else can be touched.
class NVDragButton : public GameView, public PressHandler, public ClickHandler, public DragHandler {
 public:
  GameButtonID m_ButtonID = GameButtonID::None;
  GameAudioType m_SoundType = GameAudioType::Button_Normal;
  /// From the pointer to the dragged button, in the button's own space.
  Vec3 dragOffset{0};
  /// Without it the button jumps back, and MoveBackFinish is not called.
  bool BackAnimation = true;

  std::function<void(NVDragButton&)> onClick;
  std::function<void(NVDragButton&, bool pressed)> onPress;

  /// The place in the world to return to.
  Vec3 startPos{0};
  bool InDrag = false, InMoveBack = false;

  /// Whether this button holds the press.
  bool GetEnable() const;
  void MoveBack() { Run(IMoveBack()); }
  virtual void StopDrag();

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;

  void OnPointerDown(const PointerEvent&) override { OnButtonPress(true); }
  void OnPointerUp(const PointerEvent&) override { OnButtonPress(false); }
  void OnPointerClick(const PointerEvent&) override { OnButtonClick(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { StopDrag(); }
  virtual void OnButtonPress(bool pressed);
  /// Counts only while the press is held, so a tap, whose release comes first, is silent.
  virtual void OnButtonClick();

 protected:
  virtual void MoveBackFinish() {}
  /// Ends the drag where the button is, and lifts the touch mask.
  virtual void ReleaseDrag();
  Routine IMoveBack();
  bool IsFollowing() const { return InDrag && !InMoveBack; }

  Inject<NVSound> sound{this};
  Inject<ITouchMask> touchMask{this};

 private:
  Vec3 localScale_{1};
};

}  // namespace nuvo
