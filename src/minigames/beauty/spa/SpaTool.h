#pragma once

#include <optional>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class CapsuleCollider;
class GameData;
class GameMakeupController;
class GamePlayerDressController;
class Image;
class SoundManager;
class SpaFace;
struct NVAnimationData;
struct RequestPlayAnimationSignal;
struct ShowOrHideSpaPlateSignal;
struct ShowOrHideToolTipSignal;
struct SpaCategoryOverSignal;
struct SpaCleanMainPaintSignal;
struct UICategoryButtonSelectByNameSignal;

/// What every spa tool on the plate does: it is lifted into the drag layer, follows the finger, and goes back.
class SpaTool : public GameView, public PressHandler, public DragHandler {
 public:
  AssetCategoryType targetCategoryType = AssetCategoryType::None;
  /// Hidden while the tool is held.
  std::vector<Ref<Node>> hideObjs;
  Vec3 changeScale{1}, changeAngle{0};
  /// From the finger to the tool, and from the tool to the point that works, both in the tool's own space.
  Vec3 toolPosOffSet{0}, toolRayPos{0};

 protected:
  void OnRegister() override;
  void OnUnRegister() override;

  void SetDragToolParent(bool held);
  void HideTargetObjs(bool hide);
  void ChangeTransform(bool held, Vec2 screenPosition = {});
  /// While it is held, the tool lets the pointer through to what lies beneath.
  void SetBlocksRays(bool blocks);
  void SetGirlCollider(bool on);
  void TurnGirlToCamera();
  void RequestClip(const NVAnimationData& clip);
  /// The pixel that the tool works at.
  Vec2 WorkingPoint() const;
  /// The texture coordinate of the face under that pixel, if it is over the face.
  std::optional<Vec2> UvAt(Vec2 pixel) const;
  bool IsOver(AssetCategoryType category) const;
  /// Idles the girl and opens the treatment after this one.
  void SelectNextCategory();
  void HideHint();

  Inject<GameData> gameData{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<SpaFace> spaFace{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<SoundManager> soundManager{this};
  Inject<RequestPlayAnimationSignal> requestPlayAnimationSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<ShowOrHideSpaPlateSignal> plateSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<SpaCleanMainPaintSignal> cleanMainPaintSignal{this};
  Inject<UICategoryButtonSelectByNameSignal> selectByNameSignal{this};

  struct {
    Vec3 scale{1}, position{0};
    Quat rotation = kNoRotation;
    Ref<Node> parent;
  } record_;

 private:
  Ref<CapsuleCollider> girlCollider_;
  Ref<Image> dragLayer_;
};

}  // namespace nuvo
