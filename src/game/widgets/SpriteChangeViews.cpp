/*
 * Steps an image through a list of sprites as time passes. The numbered variant reloads its list
 * each time it is enabled, and uses the step hook to start a clip once.
 */
#include "game/widgets/SpriteChangeViews.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace nuvo {

NUVO_COMPONENT(GameSpriteChangeView, framesPerSecond, mSnap, allSpr);
NUVO_COMPONENT(GameMapSpriteChangeView, mPrefix, initIndex, maxIndex, ani, time);

void GameSpriteChangeView::Update() {
  if (allSpr.size() < 2 || framesPerSecond <= 0) return;
  const float period = 1.f / float(framesPerSecond);
  // What exceeds one period is carried over: at 10 frames per second, a delta of 0.25 moves on one
  // sprite and leaves 0.15.
  if ((delta_ += Time::Delta()) <= period) return;
  delta_ -= period;
  index_ = (index_ + 1) % allSpr.size();
  Image& image = *Get<Image>();
  image.sprite = allSpr[index_];
  if (mSnap) image.SetNativeSize();
  OnFrameChanged();
}

void GameMapSpriteChangeView::ResetList() {
  index_ = 0;
  Get<Image>()->LoadSprite(mPrefix + "1");
  allSpr.clear();
  for (int number = initIndex; number <= maxIndex; ++number) {
    const std::string path = mPrefix + std::to_string(number);
    if (!allSpr.emplace_back(Resources::Load<Sprite>(path))) Log::Warning("There is no frame \"{}\"", path);
  }
}

void GameMapSpriteChangeView::OnFrameChanged() {
  if (ani && !isStart_) Run(PlayAnimation());
}

// Steps taken during the wait each start another of these routines. The exchange lets only the
// first to wake play the clip.
Routine GameMapSpriteChangeView::PlayAnimation() {
  co_await Seconds(time);
  if (!std::exchange(isStart_, true) && !ani->clips.empty()) ani->Play(ani->clips.front()->name);
}

}  // namespace nuvo
