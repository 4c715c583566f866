#pragma once

#include <functional>
#include <memory>

#include "engine/ui/PointerEvents.h"
#include "presentation/sound/GameAudioType.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class NVSound;
struct Sprite;

/// A button that grows under the finger, and plays its sound before it calls its owner back.
class NVButton : public GameView, public PressHandler, public ClickHandler {
 public:
  GameButtonID m_ButtonID = GameButtonID::None;
  GameAudioType m_SoundType = GameAudioType::Button_Normal;
  /// Without it a press does nothing, and `onPress` is not called.
  bool PressAnimation = true;

  std::function<void(NVButton&)> onClick;
  std::function<void(NVButton&, bool pressed)> onPress;

  GameButtonID ButtonID() const { return m_ButtonID; }

  void OnCreate() override;
  void OnPointerDown(const PointerEvent&) override { OnButtonPress(true); }
  void OnPointerUp(const PointerEvent&) override { OnButtonPress(false); }
  void OnPointerClick(const PointerEvent&) override { OnButtonClick(); }
  virtual void OnButtonPress(bool pressed);
  virtual void OnButtonClick();

 protected:
  Inject<NVSound> sound{this};

 private:
  Vec3 localScale_{1};
};

/// A silent button that flips between two sprites. A change of `isOn`, whoever makes it, shows in the next frame.
class NVToggleButton : public NVButton {
 public:
  bool isOn = false;
  std::shared_ptr<Sprite> onSprite, offSprite;

  void SetOn(bool on) { isOn = on; }

  void OnCreate() override;
  void Update() override;
  void OnButtonClick() override;

 private:
  void UpdateSprite();

  bool saveOn_ = false;
};

/// Shrinks any interface element while it is pressed.
class ButtonScaleEffect : public Component, public PressHandler {
 public:
  float _downScale = 0.85f;
  /// Counted in fixed steps, one to a frame.
  float _downDuration = 0.2f, _upDuration = 0.15f;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnDisable() override;

 private:
  Routine ChangeScaleRoutine(float begin, float end, float duration);
};

}  // namespace nuvo
