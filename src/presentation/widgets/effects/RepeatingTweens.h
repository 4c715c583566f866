#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// An effect that plays from its start whenever it is enabled.
class RepeatingTween : public Component {
 public:
  /// A tween under way still finishes.
  void Stop() { StopAllRoutines(); }

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  virtual Routine Play() = 0;
};

/// Fades the node's graphic from one colour to another, holds that as long, and begins again.
class TweenAlpha : public RepeatingTween {
 public:
  Color m_StartColor = Color::White(), m_EndAlpha = Color::White().WithAlpha(0);
  float m_time = 0.5f, m_delaytime = 0;

  void OnDisable() override;

 private:
  Routine Play() override;
};

/// Scales the node, holds that as long, and begins again.
class TweenScale : public RepeatingTween {
 public:
  Vec3 StartScale{1}, EndScale{1};
  float m_time = 0.5f, m_delaytime = 0;

  void OnDisable() override;

 private:
  Routine Play() override;
};

/// Moves the node between two local positions without end.
class TweenPosition : public RepeatingTween {
 public:
  Vec3 from{0}, end{0};
  float move_time = 0.5f;
  /// Without it the node rests at the end and then jumps back.
  bool m_bEnableBack = true;
  Ease type = Ease::Linear;

  void Init(Vec3 newFrom, Vec3 newEnd, float time);

 private:
  Routine Play() override;
};

/// A tween between two values: once or looped, one way or there and back.
class TwoValueTween : public RepeatingTween {
 public:
  float time = 0;
  Ease mEaseType = Ease::Linear;
  bool isLoop = false;
  /// Only before the very first run.
  float delay = 0;

 private:
  Routine Play() final;
  virtual bool GoesBack() const = 0;
  virtual void TweenOut() = 0;
  virtual void TweenBack() = 0;
};

class GameTweenAlphaView : public TwoValueTween {
 public:
  GameTweenAlphaView() { isLoop = true; }

  float initAlpha = 0, targetAlpha = 0;
  bool IsPingPang = false;

 private:
  bool GoesBack() const override { return IsPingPang; }
  void TweenOut() override;
  void TweenBack() override;
};

class GameTweenScaleView : public TwoValueTween {
 public:
  Vec3 initScale{0}, targetScale{0};
  bool isPingPong = false;

 private:
  bool GoesBack() const override { return isPingPong; }
  void TweenOut() override;
  void TweenBack() override;
};

}  // namespace nuvo
