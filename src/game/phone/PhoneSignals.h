#pragma once

#include "engine/core/Describe.h"
#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"
#include "game/registry/PhoneTypes.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

enum class PhoneMessageCloseStatus { None, Close, Go, Later };
NUVO_ENUM(PhoneMessageCloseStatus, None, Close, Go, Later);

/// Asks the map to open the phone.
struct GamePhoneMessageSignal : Signal<> {};
/// The player has answered the phone.
struct GamePhoneMessageCloseSignal : Signal<PhoneMessageCloseStatus> {};
/// The phone is closing: where the player wants to go (None to stay), and the message that it showed.
struct GamePhoneMessageDestorySignal : Signal<GameSceneId, PhoneMsgType> {};
/// Whether the phone is open.
struct HaveMessageNowSignal : Signal<bool> {};

/// Neither of these is bound.
struct GamePhoneFisrtMessageSignal : Signal<> {};
class GamePhoneMessageCommand : public Command {
 public:
  void Execute() override {}
};

}  // namespace nuvo
