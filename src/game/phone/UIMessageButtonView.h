#pragma once

#include <memory>
#include <vector>

#include "game/registry/PhoneRecords.h"
#include "game/widgets/GameButtonSignals.h"
#include "game/widgets/TouchAnimation.h"

namespace nuvo {

class GameData;
class GameMainController;
class GameRecordStateModel;
class Image;
class SoundManager;
struct GamePhoneMessageSignal;
struct HaveMessageNowSignal;

/// The phone in the map's header. After the tutorial it rings while a message is pending, and leaves the daily
/// invitation when there has been none for `infoTime` seconds.
class UIMessageButtonView : public GameButtonTouchDownUpView, public ClickHandler {
 public:
  /// The icon, which shows the sender while it rings, and a tip that shows only then.
  Ref<Node> phoneTrans, tipTrans;
  std::vector<PhoneSenderSpriteMap> SenderSprite;
  float infoTime = 30;
  /// For ForbidButtonUITouchSignal.
  ButtonLayerType type = ButtonLayerType::None;

  void Start() override;
  void Update() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnRegister() override;
  bool TakesTouch() const override;
  void CountTowardsInvitation();
  void PlayAnim(bool ring);

  bool canClick_ = false, phoneIsOpen_ = false, ringing_ = false;
  float idleSeconds_ = 0;
  std::shared_ptr<Sprite> originSprite_;

  Inject<GameData> gameData{this};
  Inject<GamePhoneMessageSignal> msgSignal{this};
  Inject<ForbidButtonUITouchSignal> forbidTouchSignal{this};
  Inject<SoundManager> soundMgr{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<CanClickButtonSignal> canClickButtonSignal{this};
  Inject<HaveMessageNowSignal> haveMessageNowSignal{this};
  Inject<GameMainController> mainCtrl{this};
};

/// Marks the tip; the button shows and hides it.
class UIMessageTipView : public GameView {
 public:
  Ref<Image> tipImage;
};

}  // namespace nuvo
