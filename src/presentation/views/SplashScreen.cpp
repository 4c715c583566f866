#include "presentation/views/SplashScreen.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/TransitionEffects.h"

namespace nuvo {
namespace {

constexpr std::string_view kLog = "SplashScreen";

}  // namespace

NUVO_RECORD(SplashScreenSegment, sprite, delay);
NUVO_RECORD(SplashTransition, effect, duration);
NUVO_COMPONENT(SplashScreen, segments, cyclic, autoFit, transition);

void SplashScreen::Start() {
  renderer_ = GetNode().GetOrAdd<SpriteRenderer>();
  const Ref<Node> parent = GetNode().Parent();
  camera_ = (parent ? *parent : GetNode()).GetInChildren<Camera>();
  if (!camera_) camera_ = Node::Create("Splash_Camera")->Add<Camera>();
  camera_->orthographic = true;
  camera_->GetNode().SetPosition({0, 0, -1});
  TaskQueue::Start();
}

void SplashScreen::ManualStart() {
  Run(ShowPictures());
  TaskQueue::ManualStart();
}

void SplashScreen::Update() {
  if (processor_) processor_->material->SetFloat("_now", Time::Now() - switchTime_);
}

Routine SplashScreen::ShowPictures() {
  renderer_->sprite = nullptr;
  const int tasks = Count();
  CoreLogger::LogDebug(kLog, "starting with {} sprites and {} tasks...", segments.size(), tasks);
  if (segments.empty()) {
    do co_await EndOfFrame();
    while (TasksPending());
    CoreLogger::LogDebug(kLog, "finished with 0 sprites and {} tasks", tasks);
  } else {
    size_t shown = 0;
    for (; TasksPending(); ++shown) {
      const SplashScreenSegment segment =
          segments[cyclic ? shown % segments.size() : std::min(shown, segments.size() - 1)];
      co_await NextFrame();
      if (segment.sprite != renderer_->sprite) co_await Seconds(Show(segment));
    }
    CoreLogger::LogDebug(kLog, "done showing {} sprites out of {}, with {} tasks", shown, segments.size(), tasks);
  }
  done_.Dispatch();
}

void SplashScreen::BlendFromCurrentPicture() {
  auto picture = camera_->Capture(Screen::Width(), Screen::Height());
  processor_ = camera_->GetNode().GetOrAdd<CameraEffect>();
  processor_->material = MakeTransitionPass(*transition.effect, std::move(picture), transition.duration);
  switchTime_ = Time::Now();
}

float SplashScreen::Show(const SplashScreenSegment& segment) {
  CoreLogger::LogDebug(kLog, "setting new sprite");
  if (transition.effect && renderer_->sprite) BlendFromCurrentPicture();
  renderer_->sprite = segment.sprite;
  if (autoFit && segment.sprite) camera_->orthographicSize = renderer_->WorldBounds().Size().y / 2;
  return transition.effect ? std::max(segment.delay, transition.duration) : segment.delay;
}

}  // namespace nuvo
