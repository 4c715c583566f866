#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/registry/PhoneTypes.h"
#include "presentation/scenes/GameSceneId.h"

namespace nuvo {

class Node;
struct Sprite;

/// One wording of a message.
struct PhoneContentItem {
  /// The text's key, after "txt_message_".
  std::string contentLocalization;
  /// Where the Go button leads.
  GameSceneId btnSceneId = GameSceneId::None;
  PhoneSenderType sender = PhoneSenderType::None;
  /// A layout in place of the message's own.
  Ref<Node> trans;
  /// The keys of the buttons' texts, after "invitation_txt_".
  std::vector<std::string> btnLocalization;
};
NUVO_RECORD(PhoneContentItem, contentLocalization, btnSceneId, sender, trans, btnLocalization);

/// A kind of message: its layout and the wordings to pick from.
struct PhoneMsgContent {
  std::string name;
  PhoneMsgType type = PhoneMsgType::None;
  Ref<Node> trans;
  std::vector<PhoneContentItem> content;
};
NUVO_RECORD(PhoneMsgContent, name, type, trans, content);

struct PhoneSenderSpriteMap {
  PhoneSenderName name = PhoneSenderName::None;
  std::shared_ptr<Sprite> sprite;
};
NUVO_RECORD(PhoneSenderSpriteMap, name, sprite);

struct MapBulidSpriteMap {
  GameSceneId id = GameSceneId::None;
  std::shared_ptr<Sprite> sprite;
};
NUVO_RECORD(MapBulidSpriteMap, id, sprite);

struct PhoneSenderInfos {
  std::string name;
  std::shared_ptr<Sprite> sprite;
};
NUVO_RECORD(PhoneSenderInfos, name, sprite);

struct DesignerDataMode {
  PhoneSenderType senderType = PhoneSenderType::None;
  std::vector<PhoneSenderInfos> senderInfos;
};
NUVO_RECORD(DesignerDataMode, senderType, senderInfos);

}  // namespace nuvo
