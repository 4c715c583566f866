/*
 * Holds the helpers for opening the phone's popup, shaking its icon and finding a sender's
 * portrait. They keep no state of their own: the popup takes its message itself when it starts,
 * and a ringing icon is marked only by the tweens running on it.
 */
#include "game/phone/Phone.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/registry/GameData.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo::Phone {

Ref<Node> Open(Node* parent) {
  if (parent) return Instantiate("PhoneMessage/MobileMessagePopup", parent);
  Log::Error("The phone has no place to open in");
  return {};
}

void Ring(Ref<Node> icon, SoundManager& soundManager, float seconds, int times) {
  RotateTo(icon, Space::Local, {0, 0, 5}, seconds, Ease::OutElastic).From(Vec3(0, 0, -5)).PingPong(times);
  soundManager.PlaySound({"1.20"}, SoundLayer::Main, false);
}

void StopRinging(Ref<Node> icon) {
  // The swing is cancelled first, as an endless one would go on turning the icon. It may stop at a
  // slant, which the short turn then straightens.
  CancelTweens(icon);
  RotateTo(icon, Space::Local, Vec3(0), 0.1f);
}

PhoneSenderName SenderOf(GameBoyCharaterTypes boy) {
  switch (boy) {
    case GameBoyCharaterTypes::Musician:
      return PhoneSenderName::Name1;
    case GameBoyCharaterTypes::Artist:
      return PhoneSenderName::Name2;
    case GameBoyCharaterTypes::Rebel:
      return PhoneSenderName::Name3;
    case GameBoyCharaterTypes::Jock:
      return PhoneSenderName::Name4;
    case GameBoyCharaterTypes::Nerd:
      return PhoneSenderName::Name5;
    default:
      return PhoneSenderName::None;
  }
}

std::shared_ptr<Sprite> SenderPortrait(PhoneMsgType message, GameBoyCharaterTypes boy,
                                       const std::vector<PhoneSenderSpriteMap>& portraits) {
  PhoneSenderName sender = GameData::GetCurSender(message);
  // Name1 gives way to the boy's own sender: with a Jock it becomes Name4. Without a known boy it
  // stays Name1, and other senders are left as they are.
  if (sender == PhoneSenderName::Name1 && SenderOf(boy) != PhoneSenderName::None) sender = SenderOf(boy);
  const auto found = std::ranges::find(portraits, sender, &PhoneSenderSpriteMap::name);
  return found == portraits.end() ? nullptr : found->sprite;
}

}  // namespace nuvo::Phone
