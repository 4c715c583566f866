/*
 * Plays tweens in rounds, each from a routine that starts a tween and then sleeps for as long as
 * it should take. OnEnable restarts Play. The routine and its tweens live apart: stopping the
 * routine ends the rounds, but a tween already started has to be cancelled separately.
 */
#include "presentation/widgets/effects/RepeatingTweens.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/widgets/tools/NVTool.h"

namespace nuvo {

NUVO_COMPONENT(TweenAlpha, m_StartColor, m_EndAlpha, m_time, m_delaytime);
NUVO_COMPONENT(TweenScale, StartScale, EndScale, m_time, m_delaytime);
NUVO_COMPONENT(TweenPosition, from, end, move_time, m_bEnableBack, type);
NUVO_COMPONENT(TwoValueTween, time, mEaseType, isLoop, delay);
NUVO_COMPONENT(GameTweenAlphaView, initAlpha, targetAlpha, IsPingPang);
NUVO_COMPONENT(GameTweenScaleView, initScale, targetScale, isPingPong);

void RepeatingTween::OnEnable() {
  // Keeps a second Play from running beside the first.
  Stop();
  Run(Play());
}

void TweenAlpha::OnDisable() {
  Stop();
  CancelTweens(&GetNode());
}

Routine TweenAlpha::Play() {
  CancelTweens(&GetNode());
  co_await Seconds(m_delaytime);
  NVTool::SetColor(GetNode(), m_StartColor);
  for (;;) {
    ColorTo(Ref(&GetNode()), m_EndAlpha, m_time).From(m_StartColor);
    // With m_time 0.5 the fade takes half of this second and the end colour stands for the other
    // half.
    co_await Seconds(2 * m_time);
  }
}

void TweenScale::OnDisable() {
  Stop();
  CancelTweens(&GetNode());
  GetNode().SetLocalScale(StartScale);
}

Routine TweenScale::Play() {
  CancelTweens(&GetNode());
  GetNode().SetLocalScale(StartScale);
  co_await Seconds(m_delaytime);
  for (;;) {
    ScaleTo(GetNode(), EndScale, m_time).From(StartScale);
    co_await Seconds(2 * m_time);
  }
}

void TweenPosition::Init(Vec3 newFrom, Vec3 newEnd, float time) {
  from = newFrom;
  end = newEnd;
  move_time = time;
}

Routine TweenPosition::Play() {
  CancelTweens(&GetNode());
  for (;;) {
    MoveLocalTo(GetNode(), end, move_time, type).From(from);
    co_await Seconds(move_time);
    if (m_bEnableBack) MoveLocalTo(GetNode(), from, move_time, type);
    // Waited even without the way back, so a round lasts twice move_time in both cases.
    co_await Seconds(move_time);
  }
}

Routine TwoValueTween::Play() {
  if (delay != 0) co_await Seconds(delay);
  // Cleared only after the wait: a run stopped during the delay waits again in full next time,
  // later ones start at once.
  delay = 0;
  do {
    TweenOut();
    co_await Seconds(time);
    // In a do-while, continue goes on to the test of isLoop, so a one-way tween that is not looped
    // ends here.
    if (!GoesBack()) continue;
    TweenBack();
    co_await Seconds(time);
  } while (isLoop);
}

void GameTweenAlphaView::TweenOut() { FadeTo(Ref(&GetNode()), targetAlpha, time, mEaseType).From(initAlpha); }

// No From here: the way back sets out from where TweenOut has left the node.
void GameTweenAlphaView::TweenBack() { FadeTo(Ref(&GetNode()), initAlpha, time, mEaseType); }

void GameTweenScaleView::TweenOut() { ScaleTo(GetNode(), targetScale, time, mEaseType).From(initScale); }

void GameTweenScaleView::TweenBack() { ScaleTo(GetNode(), initScale, time, mEaseType); }

}  // namespace nuvo
