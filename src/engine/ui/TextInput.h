#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

class Label;

/// One line of text, typed at its end after a press on it.
class TextInput : public Component, public SelectHandler {
 public:
  std::string text;
  /// Shows the text and the caret.
  Ref<Label> label;
  /// Active while there is no text and no caret.
  Ref<Node> placeholder;
  int characterLimit = 200;
  Signal<std::string> changed;
  /// By Enter, or by a press elsewhere.
  Signal<std::string> editEnded;

  void OnDeselect(const PointerEvent& event) override;
  void OnUpdateSelected(const PointerEvent& event) override;
  void LateUpdate() override;
};

}  // namespace nuvo
