#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernel/facade/IBackButtonService.h"
#include "minigames/beauty/clinic/ClinicToolView.h"

namespace nuvo {

class Image;
class IBackButtonService;
class RawImage;
class Template;
struct BornValueAddSignal;
struct CloseBornGameSignal;
struct GameUITouchDownAnimationSignal;
struct GameUITouchUpAnimationSignal;

/// The X-ray scanner. Dragged over the girl it shows her bones through a window that moves with it, and one of three
/// fractures, chosen anew with each drag. Touching the fracture's marker opens a puzzle of three bone pieces.
class GameClinicMeachinView : public ClinicToolView, public IBackButtonListener {
 public:
  /// The X-ray picture, whose texture window follows the scanner.
  Ref<RawImage> rawImg;
  /// The three fracture pictures, and the scale of their windows.
  std::vector<Ref<RawImage>> duanlie;
  Vec2 duanlie1Num{0}, duanlie2Num{0}, duanlie3Num{0};
  /// One marker for each fracture; each is a sick spot of the scanner whose name holds its digit.
  std::vector<Ref<Node>> boneColliders;
  /// One puzzle panel for each fracture, with a child "gray".
  std::vector<Ref<Node>> bones;
  /// Tried instead of the scanner itself as the tip; empty means `trigger`.
  Ref<Node> Trriger;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void SubscribeToBackButtonEvent() override;
  void UnSubscribeFromBackButtonEvent() override;
  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void OnCanDrag(bool value);
  void ScrollWindows(Vec2 at);
  void HideFractures();
  Routine OpenBones(int index);
  void addCount();
  void CloseBoneGame();
  Routine CloseBoneGameRoutine(float delay);
  int OpenPanel() const;

  Inject<BornValueAddSignal> mBornValueAddSignal{this};
  Inject<CloseBornGameSignal> mCloseBornGameSignal{this};
  Inject<IBackButtonService> backButtonService{this};
  int cureSickCount = 0;
  Vec2 lastPosition{0};
  bool isOpening_ = false;
};

/// A bone piece of the puzzle, dragged into its slot.
class GameClinicPieceDragItemView : public GameView, public DragHandler {
 public:
  float intScale = 1, targetScale = 1.2f;
  Vec3 startPos{0}, tarPos{0};
  /// The slot.
  Ref<Node> targetTrans;

  void OnEnable() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Place();

  Inject<BornValueAddSignal> mBornValueAddSignal{this};
  Inject<SoundManager> soundManager{this};
  bool isCanDrag = true;
  Ref<Camera> UICamera;
  std::string mParName = "Particle_star_SpliceBone";
};

/// Leaves the bone puzzle before it is done.
class GameClinicCloseBoneGameView : public GameView, public PressHandler, public ClickHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Inject<CloseBornGameSignal> mCloseBornGameSignal{this};
  Inject<GameUITouchDownAnimationSignal> downSignal{this};
  Inject<GameUITouchUpAnimationSignal> upSignal{this};
};

}  // namespace nuvo
