#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nuvo {

class ClipPlayer;
struct Sprite;

/// Shows its sprites in turn on the image beside it, never more than one step a frame.
class GameSpriteChangeView : public Component {
 public:
  int framesPerSecond = 0;
  /// Gives the image each sprite's own size.
  bool mSnap = false;
  std::vector<std::shared_ptr<Sprite>> allSpr;

  void Update() override;

 protected:
  virtual void OnFrameChanged() {}

  size_t index_ = 0;

 private:
  float delta_ = 0;
};

/// The same for numbered sprites, `mPrefix` + `initIndex` to `mPrefix` + `maxIndex`.
class GameMapSpriteChangeView : public GameSpriteChangeView {
 public:
  GameMapSpriteChangeView() { mSnap = true; }

  std::string mPrefix;
  int initIndex = 0, maxIndex = 0;
  /// Its first clip plays once, `time` seconds after the first step.
  Ref<ClipPlayer> ani;
  float time = 0;

  void OnEnable() override { ResetList(); }

 private:
  void ResetList();
  void OnFrameChanged() override;
  Routine PlayAnimation();

  bool isStart_ = false;
};

}  // namespace nuvo
