#pragma once

#include <memory>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "game/phone/PhoneSignals.h"
#include "game/registry/PhoneRecords.h"
#include "presentation/views/GameView.h"

/// The parts that a layout of the phone's popup can be made of.
namespace nuvo {

class GameData;
class GameMainController;
class Image;
class Label;
struct GameUITouchUpAnimationSignal;

/// Gives its answer, once.
class GamePhoneMessageButtonView : public GameView, public PressHandler, public ClickHandler {
 public:
  PhoneMessageCloseStatus btnStatus = PhoneMessageCloseStatus::None;
  bool _useAnimation = true, _allowTouch = true, handleButtonClick = true;

  void OnButtonClick();
  void OnPointerClick(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  Inject<GamePhoneMessageCloseSignal> closeSignal{this};
  Inject<GameUITouchUpAnimationSignal> upSignal{this};
};

/// Counts down to the next daily invitation.
class GamePhoneMessageTimerView : public GameView {
 public:
  Ref<Label> text;

  void Start() override;

 private:
  Routine CountDown();

  Inject<GameMainController> mainControlle{this};
};

/// Shows the dress code's main style, or its second, on the label beside it.
class GamePhonePropertyTextView : public GameView {
 public:
  bool isMaster = true;

  void Start() override;

 private:
  Inject<GameData> gameData{this};
};

/// A header that shows one sender by name and two others beside it.
class GamePhoneMessageDesignerView : public GameView {
 public:
  std::vector<DesignerDataMode> designer;
  Ref<Image> image;
  Ref<Label> text;
  /// What the two others are picked from.
  std::vector<std::shared_ptr<Sprite>> allSenderHeader;
  std::shared_ptr<Sprite> emptySender;
  Ref<Image> titleSender0, titleSender0bg, titleSender1, titleSender2;

  PhoneSenderType SenderType() const { return senderType_; }
  void SetSenderType(PhoneSenderType type);

 private:
  const PhoneSenderInfos* PickSender() const;
  void ShowNobody();
  void SetTitleSender();

  PhoneSenderType senderType_ = PhoneSenderType::None;
  std::shared_ptr<Sprite> senderSprite_;
  Inject<GameData> gamedata{this};
};

/// Grows a node on its way from one place to another, and takes it back.
class GamePhoneMessageAnimation : public Component {
 public:
  static constexpr float animTime = 0.5f;

  Ref<Node> AnimGo, originrTrans, targetTrans;

  Routine StartAnim() { return Animate(originrTrans, targetTrans, 0, 1); }
  Routine EndAnim() { return Animate(targetTrans, originrTrans, 1, 0); }

 private:
  Routine Animate(Ref<Node> from, Ref<Node> to, float fromScale, float toScale);
};

}  // namespace nuvo
