/*
 * Runs one phone popup from opening to removal. Start takes the pending message, styles the
 * labels, picks a wording and keeps only its layout; the answer then arrives through closeSignal.
 * OnCloseBtnClicked has the popup announce its result, shrink and be destroyed, and decides
 * whether the map may be dragged again. message_ and destination_ carry the choice from Start to
 * that answer, and a shared count of open popups keeps isHasPhone right when two overlap.
 */
#include "game/phone/GamePhoneMessageAutoCountoller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneCheck.h"
#include "game/phone/Phone.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLocalization.h"
#include "game/texts/TextCheck.h"
#include "presentation/sound/SoundManager.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr const char* kDurationEvent = "PhoneMessagePopUp_duration_unlocked";
constexpr const char* kMessagePrefix = "txt_message_";
constexpr const char* kCaptionPrefix = "invitation_txt_";
constexpr float kOpenSeconds = 0.5f, kCloseSeconds = 0.2f;

/// One popup may open while the last is still closing.
struct OpenPhones {
  // Raised on registration and lowered on unregistration. If a second popup opens before the first
  // is gone, the count goes 1, 2, 1, and isHasPhone stays true until it reaches 0.
  int count = 0;
};

struct LabelStyle {
  std::string_view name;
  Color32 color;
  float size;
};
// The names are in lower case because SetStyle lowers each label's name before comparing. A label
// that is not listed keeps its own look.
constexpr LabelStyle kStyles[] = {
    {"classemptytitle", {163, 130, 152, 255}, 60}, {"classemptycontent", {163, 130, 152, 255}, 40},
    {"classcontenttext", {52, 47, 51, 255}, 20},   {"designername", {52, 47, 51, 255}, 35},
    {"classbtntext", {255, 255, 255, 255}, 22},
};

// Empty for places without a size of their own, whose image then keeps the size it has.
std::optional<Vec2> BuildingSize(GameSceneId scene) {
  switch (scene) {
    using enum GameSceneId;
    case Dress:
    case Spa:
    case Nail:
    case School:
      return Vec2(220, 165);
    case MakeUp:
    case HairSalon:
    case CoverShoot:
      return Vec2(185, 165);
    case Show:
      return Vec2(250, 165);
    case Rank:
    case Video:
      return Vec2(155, 151);
    default:
      return {};
  }
}

bool IsTutorialCall(PhoneMsgType message) {
  // Compares by enum order, so a message declared between these two also counts as a tutorial
  // call.
  return message >= PhoneMsgType::FirstPlay && message <= PhoneMsgType::FirstPlayNextTwo;
}

bool StaysOnMap(GameSceneId destination) {
  return destination == GameSceneId::None || destination == GameSceneId::Rank || destination == GameSceneId::Video;
}

}  // namespace

NUVO_COMPONENT(GamePhoneMessageAutoCountoller, messageParent, contentTransform, content, m_head, SenderSprite,
               m_BuildSprite, m_BuildSprite1, BuildSprites);

// Checks every wording, since a random pick would reveal a missing text or scene only now and
// then.
void GamePhoneMessageAutoCountoller::CheckContent() const {
  for (const PhoneMsgContent& entry : content) {
    for (const PhoneContentItem& item : entry.content) {
      TextCheck::RequireKey(kMessagePrefix + item.contentLocalization);
      if (!StaysOnMap(item.btnSceneId)) RequireScene(item.btnSceneId);
      for (const std::string& caption : item.btnLocalization) TextCheck::RequireKey(kCaptionPrefix + caption);
    }
  }
}

void GamePhoneMessageAutoCountoller::OnRegister() {
  ++Service<OpenPhones>().count;
  mainCtrl->isCanDrag = false;
  // Listening once makes the first answer final; a second would announce the result and destroy
  // the node again.
  closeSignal->ListenOnce(this, &GamePhoneMessageAutoCountoller::OnCloseBtnClicked);
  pluginMgr->LogStartEvent(kDurationEvent);
  haveMessageNowSignal->Dispatch(true);
  gameData->isHasPhone = true;
}

void GamePhoneMessageAutoCountoller::OnUnRegister() {
  gameData->isHasPhone = --Service<OpenPhones>().count > 0;
  haveMessageNowSignal->Dispatch(gameData->isHasPhone);
  if (pluginMgr) pluginMgr->LogEndEvent(kDurationEvent);
  Resources::UnloadUnused();
}

void GamePhoneMessageAutoCountoller::ReportAppClosed() { pluginMgr->LogEvent("App_Closed", "From_Other", "map_phone"); }

void GamePhoneMessageAutoCountoller::Start() {
  GameView::Start();
  mainCtrl->isCanDrag = false;
  // Must come before SetHead and ShowMessage, which both read message_.
  message_ = gameData->useCurMsg();
  SetStyle();
  SetHead();
  const PhoneContentItem* item = ShowMessage();
  Log::Info("{}", item ? item->contentLocalization : "empty");
  ScaleTo(messageParent, Vec3(1), kOpenSeconds, Ease::OutBack).From(Vec3(0));
}

void GamePhoneMessageAutoCountoller::SetStyle() {
  for (const Ref<Label>& label : GetNode().GetAllInChildren<Label>()) {
    const auto style = std::ranges::find(kStyles, StringExtensions::ToLower(label->Name()), &LabelStyle::name);
    if (style == std::end(kStyles)) continue;
    label->color = style->color.ToColor();
    label->size = style->size;
  }
}

void GamePhoneMessageAutoCountoller::SetHead() {
  const auto portrait = Phone::SenderPortrait(message_, recordStateModel->boyType, SenderSprite);
  for (const Ref<Image>& head : m_head) {
    if (!portrait || !head) continue;
    head->sprite = portrait;
    head->SetNativeSize();
  }
}

const PhoneContentItem* GamePhoneMessageAutoCountoller::ShowMessage() {
  const auto entry = std::ranges::find(content, message_, &PhoneMsgContent::type);
  if (entry == content.end() || entry->content.empty()) return nullptr;
  // The daily invitation leaves out its last wording: of four, choices is 3 and the index runs
  // from 0 to 2. Other messages draw from the whole list.
  const int choices = int(entry->content.size()) - (message_ == PhoneMsgType::DailyInviation);
  const PhoneContentItem& item = entry->content[Random::Range(0, choices)];
  // A wording's own layout wins over the one its message shares.
  const Ref<Node> layout = item.trans ? item.trans : entry->trans;
  if (!layout) {
    Log::Error("The message {} has no layout", EnumName(message_));
    return nullptr;
  }
  for (const Ref<Node>& other : contentTransform)
    if (other && other != layout) other->Destroy();
  layout->SetActive(true);
  // SetBuilding reads this next, and PupupClose when the answer comes. After the early returns
  // above it stays None, so Go leads nowhere.
  destination_ = item.btnSceneId;
  SetBuilding();
  SetContent(*layout, item);
  return &item;
}

void GamePhoneMessageAutoCountoller::SetBuilding() {
  for (const MapBulidSpriteMap& building : BuildSprites) {
    for (const Ref<Image>& image : {m_BuildSprite1, m_BuildSprite}) {
      if (building.id != destination_ || !image) continue;
      image->sprite = building.sprite;
      if (const auto size = BuildingSize(destination_)) image->GetNode().GetRect().SetSize(*size);
    }
  }
}

void GamePhoneMessageAutoCountoller::SetContent(Node& layout, const PhoneContentItem& item) {
  // Captions are dealt out in the order in which the labels are found. With two button labels and
  // one caption, the first gets it and the second loses its button.
  auto caption = item.btnLocalization.begin();
  for (const Ref<Label>& label : layout.GetAllInChildren<Label>()) {
    if (label->Name() == "classcontenttext")
      label->SetText(GameLocalization::Get(kMessagePrefix + item.contentLocalization));
    if (label->Name() != "classbtntext") continue;
    if (caption != item.btnLocalization.end()) {
      label->SetText(GameLocalization::Get(kCaptionPrefix + *caption++));
    } else if (const Ref<Node> button = label->GetNode().FindChild("../..")) {
      button->SetActive(false);
    }
  }
}

void GamePhoneMessageAutoCountoller::OnCloseBtnClicked(PhoneMessageCloseStatus status) {
  const bool goes = status == PhoneMessageCloseStatus::Go;
  PupupClose(goes);
  // Close and Later free the map except after FirstPlay. Go leaves it to PupupClose, which frees
  // it only outside the tutorial and for a destination on the map: going to Rank frees it, going
  // to Dress does not.
  if (!goes && message_ != PhoneMsgType::FirstPlay) mainCtrl->isCanDrag = true;
  if (status == PhoneMessageCloseStatus::Close && message_ == PhoneMsgType::ShowRank && gameData->isFinishShow)
    gameData->canShowRateUs = true;
}

void GamePhoneMessageAutoCountoller::PupupClose(bool switchScene) {
  soundManager->PlaySound({"1.01"}, SoundLayer::Main, false);
  if (!IsTutorialCall(message_) && StaysOnMap(destination_)) mainCtrl->isCanDrag = true;
  destorySignal->Dispatch(switchScene ? destination_ : GameSceneId::None, message_);
  ScaleTo(messageParent, Vec3(0), kCloseSeconds);
  // The delay equals the shrink time, so the node lasts until the shrink has run. The result has
  // already been announced by then.
  GetNode().Destroy(kCloseSeconds);
}

}  // namespace nuvo
