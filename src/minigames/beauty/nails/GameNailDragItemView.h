#pragma once

#include <memory>
#include <vector>

#include "characters/assets/ItemAssetSignals.h"
#include "engine/core/Way.h"
#include "presentation/widgets/NVScrollDragButton.h"

namespace nuvo {

class Camera;
class GameCharacterController;
class GameData;
class GameMakeupController;
class GamePlayerDressController;
class GameRecordStateModel;
class Image;
class Material;
class NailColliderObject;
class ParticleSystem;
class SoundManager;
struct GameMakeupSetupSignal;
struct GenerateStarSingal;
struct InitUICategoryItemButtonSignal;
struct ShowOrHideToolTipSignal;
struct SpaCategoryOverSignal;
struct UICategoryItemButtonSelectSignal;
struct UIItemInitFinishedSignal;

/// An item of the nail salon's list, pulled out sideways and dropped onto the hand: a ring onto a finger, a shape or a
/// pattern onto a nail, an accessory onto the wrist; polish paints every nail that its brush passes over. The first
/// change that an item makes in a visit pays coins and finishes its category.
class GameNailDragItemView : public NVScrollDragButton {
 public:
  Ref<Image> mTargetImage;
  Ref<Node> mSelectObj;
  /// The tip of a polish's brush.
  Ref<Node> collider;

  /// Coins' worth on the first, second, third and later visits; the second for items that were locked.
  static constexpr int starVale[4] = {35, 17, 13, 10}, RVstarVale[4] = {35, 25, 20, 18};

 protected:
  void OnRegister() override;
  void OnUnRegister() override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnButtonPress(bool pressed) override;
  void OnStartDarg(const PointerEvent& event) override;

 private:
  using Item = std::shared_ptr<NuvoAssetData>;

  void Init(const Item& data);
  void OnIconResult(const Item& data);
  void OnItemSelected(const Item& data);
  void OnMaterialResult(const Item& data);

  AssetCategoryType Category() const;
  bool IsPulledOut() const;
  /// Moves the item with the finger; false unless it is out of the list.
  bool Follow(const PointerEvent& event);
  /// Where the item is seen.
  Vec2 ItemPixel() const;
  /// The spots of the hand that the item went over since the last frame, in the order met, each once.
  std::vector<Ref<NailColliderObject>> SpotsAlongWay();
  /// Puts the item on whatever it went over; true when it is a bracelet that has reached the wrist.
  bool PutOnWhatItPassed();
  /// Null while she is missing, or busy changing, when nothing may be put on her.
  Ref<GameCharacterController> ReadyGirl() const;
  void ShowIcon(int index, float degrees);
  void PlayStar(const Ref<ParticleSystem>& star, Node& spot);
  void PlayNailAdd();

  void DragRing(const std::vector<Ref<NailColliderObject>>& spots);
  void DragPolish();
  bool PutAccessoryOn(const std::vector<Ref<NailColliderObject>>& spots);
  /// Adds the nails among the spots to those that wait for a new shape or pattern, and starts on them unless a change
  /// is under way, which goes on with them when it is done.
  void JudgeNails(const std::vector<Ref<NailColliderObject>>& spots);
  /// The first nail that waits, which it no longer does; null when none waits.
  Ref<NailColliderObject> NextNail();
  Routine CreateNailShape();
  Routine CreateNailPattern();
  Routine OnDragEnd(PointerEvent event);
  /// Pays for what the drag changed and puts the item back.
  void FinishDrag(const PointerEvent& event);
  void RegisterPaintTargets();

  Item makeupAssetData;
  Ref<Camera> mUICamera;
  Ref<ParticleSystem> mParticleStar01, mParticleStar02;
  bool mIsCanDrag = true, mIsSelect = false, isChangeWork = false, paintWorked = false, isDownMaterial = false,
       isChangePattern = false, isChangeShape = false, initMakeupTargetCharacter = false, finishedInitPaintData = false;
  Item mCurAssetData;
  std::shared_ptr<Texture> targetTexture;
  /// Where the polish's brush, and the item, went since the last frame, on the screen.
  Way<Vec2> brushWay_{16}, itemWay_{16};
  /// Where the item was when what it passed over was last put on.
  Vec2 judgedAt_{0};
  /// The nails that the item went over, in the order met, that wait for its shape or pattern: each change takes a frame
  /// at least, and however many frames the way took, every nail on it has its turn.
  std::vector<Ref<NailColliderObject>> nailsToJudge_;

  Inject<GamePlayerDressController> dressController{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<InitUICategoryItemButtonSignal> makeupItemInitSignal{this};
  Inject<RequestAssetIconSignal> requestIconSignal{this};
  Inject<ResultAssetIconSignal> resultIconSignal{this};
  Inject<RequestAssetMaterialSignal> requestAssetMaterialSignal{this};
  Inject<ResultAssetMaterialSignal> resultMaterialSignal{this};
  Inject<UIItemInitFinishedSignal> itemInitFinishedSigal{this};
  Inject<UICategoryItemButtonSelectSignal> itemSelectSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<SpaCategoryOverSignal> categoryOverSignal{this};
  Inject<GameMakeupSetupSignal> makeupSetupSignal{this};
  Inject<GenerateStarSingal> mGenerateStarSingal{this};
};

}  // namespace nuvo
