#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// Each opens its page in the browser: on the publisher's site when "parentsHost" of Config/publishing names one,
/// else the copy that ships with the game.
void OpenPrivacyPolicy();
void OpenTermsOfUse();

struct GameForParentSignal : Signal<> {};

class GameForParentButtonCommand : public Command {
 public:
  void Execute() override { OpenPrivacyPolicy(); }
};

}  // namespace nuvo
