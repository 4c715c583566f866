#pragma once

#include <memory>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class ClipPlayer;
class Image;
class SoundManager;
struct BacteriaCountAddSignal;
struct CloseBactrtiaPanleSignal;
struct GameUITouchDownAnimationSignal;
struct GameUITouchUpAnimationSignal;
struct Sprite;

/// What both kinds of bug on the close-up panel share: a tap squashes it, and it fades away.
class SalonBugView : public GameView, public ClickHandler {
 public:
  Ref<Image> target;
  /// Shown when it is squashed.
  std::shared_ptr<Sprite> targetSpr;
  Ref<Node> ParObj;

  bool IsCanClick() const { return isCanClick_; }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnRegister() override;
  /// Alive again, as when the panel opens.
  void Revive();
  virtual void PlaySquash() = 0;
  virtual void Stop() = 0;

  Inject<SoundManager> soundManager{this};

 private:
  Routine FadeOut();

  Inject<BacteriaCountAddSignal> bacteriaCountAddSignal{this};
  std::shared_ptr<Sprite> initSpr_;
  bool isCanClick_ = false;
};

/// A bug that walks to and fro between two bounds of its local x.
class GameSalonBugMoveView : public SalonBugView {
 public:
  std::vector<std::shared_ptr<Sprite>> sptires;
  Vec2 range{-100, 100};
  int Speed = 50;
  /// Walking towards range.y.
  bool moveLeft = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaySquash() override;
  void Stop() override;
  Routine BugMove();
  Routine BugChangeSprite();
};

/// A bug that stays in place and wriggles.
class GameSalonBugAniView : public SalonBugView {
 public:
  Ref<ClipPlayer> anim;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void PlaySquash() override;
  void Stop() override;
};

/// Closes the bug panel early, as the back key does while it is open.
class GameSalonCloseBugPanelView : public GameView,
                                   public IBackButtonListener,
                                   public PressHandler,
                                   public ClickHandler {
 public:
  bool useAnimation = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  Inject<IBackButtonService> backButtonService{this};
  Inject<CloseBactrtiaPanleSignal> closePanelSignal{this};
  Inject<GameUITouchDownAnimationSignal> touchDownAnimSignal{this};
  Inject<GameUITouchUpAnimationSignal> touchUpAnimSignal{this};
};

}  // namespace nuvo
