#pragma once

#include "engine/core/Describe.h"
#include "engine/flow/Signal.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class Node;

/// The button with that id was clicked.
struct GameCommonIdButtonSignal : Signal<GameButtonID> {};
/// Turns the switch buttons with that id on or off.
struct ChangeSwitchButtonStatusSignal : Signal<bool, GameButtonID> {};

/// Shows an element as pressed, or as released.
struct GameUITouchDownAnimationSignal : Signal<Ref<Node>> {};
struct GameUITouchUpAnimationSignal : Signal<Ref<Node>> {};

/// The map's entry sequence has ended, and its buttons may be used.
struct CanClickButtonSignal : Signal<> {};
/// Switches the image map's buildings on or off.
struct SetButtonStateSignal : Signal<bool> {};

/// Bits.
enum class ButtonLayerType { None = 1, UI = 2, Popup = 4, All = 6 };
NUVO_ENUM(ButtonLayerType, None, UI, Popup, All);

/// Forbids taps on the buttons of those layers; None allows all again.
struct ForbidButtonUITouchSignal : Signal<ButtonLayerType> {
  /// Whether a button of layer `own` takes taps once it has heard of `layers`.
  static constexpr bool Allows(ButtonLayerType layers, ButtonLayerType own, bool allowedSoFar) {
    return layers == ButtonLayerType::None || (allowedSoFar && (int(layers) & int(own)) != int(own));
  }
};

}  // namespace nuvo
