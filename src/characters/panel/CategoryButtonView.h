#pragma once

#include <memory>

#include "game/registry/ItemPanelData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Image;
class SoundManager;
struct InitUICategoryButtonSignal;
struct Sprite;
struct UICategoryButtonSelectSignal;

/// A button of the category bar. It takes its category when it is made, and shows whether that one is open.
class CategoryButtonView : public GameView {
 public:
  /// Unless set, the node's own image and the next one below it.
  Ref<Image> targetImage, targetBgImage;
  /// What they show while the category is open; without one, an image stays as it is.
  std::shared_ptr<Sprite> selectSprite, selectBgSprite;

  /// Called by the node's Button.
  virtual void OnClick() = 0;

 protected:
  void AddListeners() override;
  /// The category has become the open one.
  virtual void OnSelected() {}
  void PlayClickSound();

  NuvoUICategoryData selfCategoryData;

 private:
  void CategoryButtonSelectEvent(const NuvoUICategoryData& category);

  std::shared_ptr<Sprite> recordSprite_, recordBgSprite_;
  bool isSelect_ = false;

  Inject<InitUICategoryButtonSignal> initSignal{this};
  Inject<UICategoryButtonSelectSignal> selectSignal{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
