#pragma once

#include <memory>
#include <vector>

#include "kernel/application/ISplashScreen.h"
#include "kernel/tasks/TaskQueue.h"

namespace nuvo {

class Camera;
class CameraEffect;
class Material;
struct Sprite;
class SpriteRenderer;

struct SplashScreenSegment {
  std::shared_ptr<Sprite> sprite;
  /// Seconds to show it.
  float delay = 0;
};

struct SplashTransition {
  /// Blends each picture in from the one before, as "Screen/Crossfade" does; none for plain cuts.
  std::shared_ptr<Material> effect;
  float duration = 2;
};

/// Beside a SpriteRenderer: shows pictures while the tasks queued on it run. Each picture gets its whole time.
class SplashScreen : public TaskQueue, public ISplashScreen {
 public:
  std::vector<SplashScreenSegment> segments;
  /// Begins again after the last picture; otherwise that one stays.
  bool cyclic = false;
  /// Fits the camera to each picture's height.
  bool autoFit = true;
  SplashTransition transition;

  Signal<>& Done() override { return done_; }
  bool TasksPending() const { return Count() > 0; }

  void Start() override;
  void ManualStart() override;
  void Update() override;

 private:
  Routine ShowPictures();
  void BlendFromCurrentPicture();
  /// Answers how long to leave it.
  float Show(const SplashScreenSegment& segment);

  Signal<> done_;
  Ref<Camera> camera_;
  Ref<SpriteRenderer> renderer_;
  Ref<CameraEffect> processor_;
  float switchTime_ = 0;
};

}  // namespace nuvo
