#pragma once

#include <memory>

#include "engine/ui/PointerEvents.h"
#include "minigames/beauty/makeup/MakeupLedger.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class CapsuleCollider;
class GameMakeupController;
class Image;
class ParticleSystem;
class SoundManager;
struct GameMakeupSetupSignal;
struct HideMakeupDragToolViewSignal;
struct InitMakeupDragToolViewSignal;
struct MakeupToolShape;
struct PlayChataterAnimationSignal;
struct RequestAssetMaterialSignal;
struct ResultAssetMaterialSignal;
struct ShowOrHideToolTipSignal;

/// The one floating tool: it stands beside the girl as the chosen paint item, and paints where its tip is dragged.
/// Its picture lies along x. The finger holds one end, so that it never hides the tip at the other.
class GameMakeupDragToolView : public GameView, public PressHandler, public DragHandler {
 public:
  /// Unless set, the first image below.
  Ref<Image> targetToolImage;
  /// The tool rides on this while it is held. It must catch touches all over the screen, or a stroke turns the girl.
  Ref<Node> parentTrans;
  /// Emits at the tip while it paints.
  Ref<ParticleSystem> sparkles;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  using Item = std::shared_ptr<NuvoAssetData>;

  void OnRegister() override;
  void OnUnRegister() override;

  void Init(const Item& item);
  void RegisterTargets();
  void HideDragTool();
  void InitPaintTexture(const Item& item);

  void SetHeld(bool held);
  void Follow(const PointerEvent& finger);
  const MakeupToolShape& Shape() const;
  bool PaintsEyes() const;

  Inject<InitMakeupDragToolViewSignal> initDragToolSignal{this};
  Inject<HideMakeupDragToolViewSignal> hideDragToolSignal{this};
  Inject<RequestAssetMaterialSignal> requestMaterialSignal{this};
  Inject<ResultAssetMaterialSignal> resultMaterialSignal{this};
  Inject<GameMakeupSetupSignal> makeupSetupSignal{this};
  Inject<ShowOrHideToolTipSignal> showToolTipSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  MakeupLedger ledger_{this};

  /// Null while the tool is put away.
  Item item_;
  AssetCategoryType category_ = AssetCategoryType::None;
  /// Until it is Ready, the kit still holds the item before.
  enum class Pattern { NotAskedFor, Loading, Ready } pattern_ = Pattern::NotAskedFor;
  bool hasTargets_ = false, paintWorked_ = false;
  Ref<Node> recordParentTrans_;
  Ref<CapsuleCollider> capsuleCollider_;
};

}  // namespace nuvo
