#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace nuvo {

class Template;

/// Shows a growing text as a column of labels, a few lines each. A label is painted whole at every change, which for
/// all of a full log would take most of a second.
class LongText : public Component {
 public:
  /// A label that fits its height to its text.
  std::shared_ptr<Template> piece;

  void SetText(std::string_view text);
};

}  // namespace nuvo
