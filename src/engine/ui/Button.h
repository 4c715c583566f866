#pragma once

#include <vector>

#include "engine/flow/Signal.h"
#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

/// Something to tap, which answers a press with a bounce. It needs a graphic on or below its node to be hit.
class Control : public Component, public PressHandler, public ClickHandler, public TouchGate {
 public:
  bool interactable = true;
  /// How small it gets under the finger; 1 for no bounce. It gives way to anything else that scales the node.
  float pressScale = 0.9f;

  /// Also asks the canvas groups above, and any other part of its node that answers touches only at times: while
  /// that would do nothing, it shows no press and makes no call either.
  bool IsInteractable() const;
  bool TakesTouch() const override { return IsInteractable(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDisable() override;

 protected:
  virtual void OnClicked() = 0;

 private:
  Routine Bounce();

  RoutineHandle bounce_;
  bool bouncing_ = false, pressed_ = false;
  Vec3 restScale_{1}, shownScale_{1};
};

class Button : public Control {
 public:
  /// Bound in content; they come before the listeners of `clicked`.
  std::vector<BoundCall> onClick;
  Signal<> clicked;

  /// Answers as it does to a tap.
  void Click() { OnClicked(); }

 protected:
  void OnClicked() override;
};

}  // namespace nuvo
