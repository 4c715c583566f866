#pragma once

#include <memory>
#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class SoundManager;
struct ChangeSwitchButtonStatusSignal;
struct GameCommonIdButtonSignal;
struct Sprite;

enum class ButtonDragState { DragStart, Drag, DragEnd };

/// The base of buttons that jump to another size while they are pressed. It keeps a drag for itself.
class GameUIButtonView : public GameView, public PressHandler, public ClickHandler, public DragHandler {
 public:
  Vec3 onPressScale{1.1f}, onReleaseScale{1};

  void OnPointerClick(const PointerEvent& event) override { ProcessButtonClick(event); }
  void OnPointerDown(const PointerEvent& event) override { ProcessButtonPress(event, true); }
  void OnPointerUp(const PointerEvent& event) override { ProcessButtonPress(event, false); }
  void OnBeginDrag(const PointerEvent& event) override { ProcessButtonDrag(event, ButtonDragState::DragStart); }
  void OnDrag(const PointerEvent& event) override { ProcessButtonDrag(event, ButtonDragState::Drag); }
  void OnEndDrag(const PointerEvent& event) override { ProcessButtonDrag(event, ButtonDragState::DragEnd); }

 protected:
  virtual void ProcessButtonClick(const PointerEvent& event) {}
  virtual void ProcessButtonPress(const PointerEvent& event, bool pressed);
  virtual void ProcessButtonDrag(const PointerEvent& event, ButtonDragState state) {}
};

/// A button that announces its id.
class GameCommonIdButtonView : public GameUIButtonView {
 public:
  GameButtonID selfButtonId = GameButtonID::None;
  bool handleButtonClick = true;
  /// A click also makes these calls.
  bool handleEvents = false;
  std::vector<BoundCall> targetEvent;

  void OnButtonClick();

 protected:
  void ProcessButtonClick(const PointerEvent&) override;

 private:
  Inject<GameCommonIdButtonSignal> idButtonSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// An id button with two pictures. A click does not switch it: its owner does, by ChangeSwitchButtonStatusSignal.
class GameSwitchCommonIdButtonView : public GameCommonIdButtonView {
 public:
  std::shared_ptr<Sprite> OnNormalImageSpr, OffNormalImageSpr;
  bool isOn = false;

  void changeButtonStatus(bool on, GameButtonID id);

 protected:
  void OnRegister() override;

 private:
  Inject<ChangeSwitchButtonStatusSignal> changeSwitchButtonStatusSignal{this};
};

/// Mutes and unmutes all sound. It starts from the player's stored choice.
class GameMusicSettingButtonView : public GameUIButtonView {
 public:
  /// Shown while the sound is off.
  std::shared_ptr<Sprite> switchSprite;

  /// Content binds it to the button.
  void OnClick();

 protected:
  void OnRegister() override;

 private:
  void ShowState();

  bool isOn_ = true;
  std::shared_ptr<Sprite> recordSprite_;
  Inject<SoundManager> soundManager{this};
};

/// The cover page's start button, whose clip rests while it is pressed.
class GameStartButtonView : public GameView, public PressHandler {
 public:
  Vec3 onPressScale{1.1f};

  void PlayAnimation();
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { PlayAnimation(); }
};

}  // namespace nuvo
