#pragma once

#include <memory>

#include "characters/assets/ItemAssetSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class DressController;
class Image;
class Material;
class SoundManager;
struct InitUICategoryItemButtonSignal;
struct UICategoryItemButtonSelectSignal;
struct UIItemInitFinishedSignal;

/// A button of the item grid. It takes its item when it is made, shows the item's icon, reports to the grid's builder
/// whatever becomes of that icon, and is marked while the current doll wears the item.
class ItemButtonView : public GameView {
 public:
  /// The icon is fitted into this image.
  Ref<Image> mTargetImage;
  /// Shown while the item is worn.
  Ref<Node> mSelectObj;
  /// For grey icons: they take the colour of this material once it is tinted like their item.
  std::shared_ptr<Material> targetMaterial;

 protected:
  virtual DressController& Owner() const = 0;
  virtual ItemSignal& IconRequest() const = 0;
  virtual ItemSignal& IconResult() const = 0;
  /// Called by the node's Button, once there is an item.
  virtual void OnClick() = 0;
  /// The item's icons have been loaded, or have failed to.
  virtual void OnIconArrived() {}
  /// An item of its category was chosen or taken off, and the mark has followed.
  virtual void OnSelectionReported(bool markChanged) {}

  void AddListeners() override;
  void OnUnRegister() override;
  void PlayClickSound();
  bool IsWorn() const { return mIsSelect_; }
  void Mark(bool worn);

  std::shared_ptr<NuvoAssetData> clothAssetData;

 private:
  void Init(const std::shared_ptr<NuvoAssetData>& item);
  void InitIcon(const std::shared_ptr<NuvoAssetData>& item);
  void ItemButtonSelectEvent(const std::shared_ptr<NuvoAssetData>& worn);
  void ReportOnce();

  bool mIsSelect_ = false, hasReported_ = false;

  Inject<InitUICategoryItemButtonSignal> initSignal{this};
  Inject<UIItemInitFinishedSignal> initFinishedSignal{this};
  Inject<UICategoryItemButtonSelectSignal> selectSignal{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
