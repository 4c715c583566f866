#pragma once

#include <memory>

#include "engine/ui/PointerEvents.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameHairSalonSceneManager;
class Image;
class SoundManager;
struct GameUITouchDownAnimationSignal;
struct GameUITouchUpAnimationSignal;
struct Sprite;

/// One of the two buttons that switch between the dye and the comb, so that she may be dyed again after styling.
class GameSalonDyeChangeNextItemView : public GameView, public PressHandler, public ClickHandler {
 public:
  GameSalonItemId itemID = GameSalonItemId::Dye;
  /// True on the comb's button, which leads forward.
  bool IsNext = true;
  bool useAnimation = true;
  Ref<Image> iconImage, bjImage;
  std::shared_ptr<Sprite> initImageSpr, initBgSpr, targetImageSpr, targetBgSpr;
  Ref<GameHairSalonSceneManager> sceneManager;
  /// Shown by the dye's button.
  Ref<Node> DyeValueObj;

  bool IsSelected() const { return isSelect_; }
  void ChangeButtonSelectState(GameSalonItemId id);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void Start() override;

  Inject<SoundManager> soundManager{this};
  Inject<ChangeButtonSelectSignal> changeButtonSelectSignal{this};
  Inject<ChangeNextItemSignal> changeNextItemSignal{this};
  Inject<ChangePreviousItemSignal> changePreviousItemSignal{this};
  Inject<ChangeMaterialColorSignal> changeMaterialColorSignal{this};
  Inject<GameUITouchDownAnimationSignal> touchDownAnimSignal{this};
  Inject<GameUITouchUpAnimationSignal> touchUpAnimSignal{this};

  bool isSelect_ = false;
};

}  // namespace nuvo
