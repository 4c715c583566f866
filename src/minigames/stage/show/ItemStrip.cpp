/*
 * Slides the old item strip out and a new one in, with a request counter that lets the latest of
 * overlapping calls win.
 */
#include "minigames/stage/show/ItemStrip.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

constexpr float kHiddenX = 80, kSlideSeconds = 0.2f;

}  // namespace

Routine ItemStrip::Swap(Ref<Node> panel, std::string path, float shownX) {
  const int request = ++request_;
  // current_ is emptied before the wait, so an overlapping call does not slide or destroy the same
  // strip again.
  if (const Ref<Node> old = std::exchange(current_, {})) {
    if (old->LocalPosition().x < 0) {
      MoveAxisTo(old, Space::Local, Axis::X, kHiddenX, kSlideSeconds);
      old->Destroy(kSlideSeconds);
      co_await Seconds(kSlideSeconds);
    } else {
      old->Destroy();
    }
  }
  if (request != request_ || !panel) co_return;

  const std::shared_ptr<Template> strip = Template::LoadResource(path);
  if (!strip) co_return;
  const Ref<Node> made = strip->Instantiate(panel.Get());
  if (!made) co_return Log::Error("Prefab is not exit ! path : {}", path);
  // A strip made at sibling index 5 moves to 2; below 3 it stays, since the result would be
  // negative.
  if (made->SiblingIndex() >= 3) made->SetSiblingIndex(made->SiblingIndex() - 3);
  made->SetLocalPosition({kHiddenX, 0, 0});
  made->SetLocalScale(Vec3(1));
  current_ = made;
  co_await MoveAxisTo(made, Space::Local, Axis::X, shownX, kSlideSeconds);
}

}  // namespace nuvo
