#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nuvo {

class Label;

/// Fills the alert popup.
class GameUIAlertViewContentAdjuster : public Component {
 public:
  Ref<Label> title, message;
  /// Each lies directly under its button.
  Ref<Label> buttonOne, buttonTwo;
  /// How far each of two buttons is from the middle.
  float buttonOffsetX = 0;

  /// Without a second caption, the first button stands alone in the middle.
  void UpdateContent(std::string titleText, std::string messageText, std::string captionOne, std::string captionTwo);
};

}  // namespace nuvo
