#pragma once

#include "minigames/beauty/spa/SpaTool.h"

namespace nuvo {

class Image;
struct SpaNozzleStatusSignal;

/// A cucumber slice of the mask plate: it is laid on an eye, and the spray washes it away.
class GameSpaDropItemView : public SpaTool {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void InitPutToolsData();
  void ProsscessPutTools();
  void SpaNozzleStatusEvent(bool sprays);
  bool OnMask() const { return targetCategoryType == AssetCategoryType::Spa_Mask; }

  Inject<SpaNozzleStatusSignal> nozzleStatusSignal{this};
  bool held_ = false;
};

/// A nose strip: laid on the nose it takes the blackheads, blinks after a while, and pays when it is pulled off.
class GameSpaDropPaintItemView : public SpaTool {
 public:
  /// Where it lies on the nose, within its parent.
  Vec3 targetPutPos{0};
  /// Unless set, the image of the first child.
  Ref<Image> selfImage;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  void InitTipData();
  void FinishedTip();
  Routine ProcessSpecialTools();
  void ShowOrHideSpaPlateEvent();

  bool isCategoryFinished_ = false, isLaying_ = false;
  /// Laid on the nose, and pulled off.
  bool startShowEffect_ = false, stopShowEffect_ = false;
};

}  // namespace nuvo
