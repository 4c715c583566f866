#pragma once

#include "characters/panel/CategoryButtonView.h"
#include "characters/panel/ItemButtonView.h"
#include "minigames/beauty/makeup/MakeupLedger.h"

namespace nuvo {

class SkinnedMeshRenderer;
struct CreateUICategoryItemsSignal;
struct HideMakeupDragToolViewSignal;
struct InitMakeupDragToolViewSignal;
struct PlayChataterAnimationSignal;

class GameMakeupCategoryView : public CategoryButtonView {
 public:
  void OnClick() override;

 private:
  void OnSelected() override;

  Inject<CreateUICategoryItemsSignal> createUICategoryItemsSignal{this};
  Inject<HideMakeupDragToolViewSignal> hideDragToolSignal{this};
  Inject<GamePlayerDressController> dressController{this};
};

/// What the three kinds of makeup item have in common.
class MakeupItemView : public ItemButtonView {
 protected:
  DressController& Owner() const override;
  ItemSignal& IconRequest() const override { return *requestIconSignal; }
  ItemSignal& IconResult() const override { return *resultIconSignal; }

  /// Makes this the chosen item of its category.
  void Select();
  /// Moves the camera to suit the item, and turns the girl to it.
  void FrameFace();

 private:
  Inject<GamePlayerDressController> dressController{this};
  Inject<RequestAssetIconSignal> requestIconSignal{this};
  Inject<ResultAssetIconSignal> resultIconSignal{this};
  Inject<UICategoryItemButtonSelectSignal> itemSelectSignal{this};
};

/// Brings the item's tool.
class GameMakeupPaintItemView : public MakeupItemView {
 protected:
  void OnClick() override;
  void OnSelectionReported(bool changed) override;

 private:
  Inject<InitMakeupDragToolViewSignal> initMakeupDragToolSignal{this};
};

/// A bottle whose wand is out while it is chosen.
class GameMakeupLipGlossItemView : public GameMakeupPaintItemView {
 public:
  /// The wand.
  Ref<Image> mTargetImage2;

 private:
  void OnIconArrived() override;
  void OnSelectionReported(bool changed) override;
};

/// Lays a picture over her face, where it stays from scene to scene, or takes it off again.
class GameMakeupPaintingItemView : public MakeupItemView {
 private:
  void OnRegister() override;
  void OnIconArrived() override;
  void OnClick() override;
  void OnSelectionReported(bool changed) override;

  void AddPaintingImage(const std::shared_ptr<NuvoAssetData>& item);
  void RemovePaintingImage();
  /// Null while she has no face that takes a decal.
  std::shared_ptr<Material> FaceMaterial() const;

  Inject<RequestAssetMaterialSignal> requestMaterialSignal{this};
  Inject<ResultAssetMaterialSignal> resultMaterialSignal{this};
  Inject<PlayChataterAnimationSignal> playChataterAnimationSignal{this};
  Inject<GameData> gameData{this};
  MakeupLedger ledger_{this};
};

/// Brows, eyes and lashes, which are put on and taken off like clothes.
class GameMakeupWearItemView : public MakeupItemView {
 private:
  void OnClick() override;
  void OnSelectionReported(bool changed) override;

  MakeupLedger ledger_{this};
};

}  // namespace nuvo
