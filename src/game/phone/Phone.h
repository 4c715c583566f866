#pragma once

#include <memory>
#include <vector>

#include "game/registry/CharacterTypes.h"
#include "game/registry/PhoneRecords.h"

namespace nuvo {

class SoundManager;

/// What the map, its header and the popup all do with the phone.
namespace Phone {

/// Shows the pending message in a popup under `parent`. Without a parent it logs an error and leaves the message.
Ref<Node> Open(Node* parent);

/// Shakes the icon, there and back so many times (without end for a negative count), and sounds the bell.
void Ring(Ref<Node> icon, SoundManager& soundManager, float seconds, int times);
void StopRinging(Ref<Node> icon);

/// The sender that a boy's messages come from; None for no boy.
PhoneSenderName SenderOf(GameBoyCharaterTypes boy);
/// The portrait of a message's sender; null when `portraits` lacks it.
std::shared_ptr<Sprite> SenderPortrait(PhoneMsgType message, GameBoyCharaterTypes boy,
                                       const std::vector<PhoneSenderSpriteMap>& portraits);

}  // namespace Phone
}  // namespace nuvo
