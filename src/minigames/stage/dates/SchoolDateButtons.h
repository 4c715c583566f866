#pragma once

#include <memory>
#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class Image;
struct Sprite;

/// The grey cover of a date action that has just been used: the button waits while the cover unwinds, then the
/// cover hides itself until the panel shows it again.
class GameSchoolAnimationButtonTimeView : public GameView {
 public:
  /// Filled radially; the button's image carries the action's name button.
  Ref<Image> grayImg, buttonImg;
  float coolDownSeconds = 12;

  void OnEnable() override;
};

/// A talk bubble that shows one of its pictures at random each time it appears.
class GameSchoolTalkBubbleView : public GameView {
 public:
  std::vector<std::shared_ptr<Sprite>> BubbleSprites;
  Ref<Image> randomImage;

  void OnEnable() override;
  /// For the bubble's clips.
  void SetStates();
};

}  // namespace nuvo
