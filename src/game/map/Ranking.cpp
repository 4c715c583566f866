/*
 * Builds the ranking from five fixed rivals and the player's fans, and runs the popup that shows
 * it. Registration starts the pop-in, fills the lines and reports how the player came in; Start
 * adds an effect and a sound if gameData asks for them. Closing takes two steps: popupDisAppear
 * shrinks the popup, and FinishClosing, scheduled for the length of that shrink, closes the modal
 * and sets up what may follow through the phone and gameData.
 */
#include "game/map/Ranking.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/phone/Phone.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr const char* kDurationEvent = "RankingPopUp_duration_unlocked";
constexpr size_t kLinesShown = 5;
constexpr float kPopSeconds = 0.4f;

}  // namespace

NUVO_COMPONENT(RankTemplateView, rankLines, rankupStars, headIcons, rankPar, rankBg, popupDisAppear);

std::vector<RankList> MakeRanking(int playerFans) {
  std::vector<RankList> rows{{"Judi", kRivalFans[4]},
                             {"Julia", kRivalFans[3]},
                             {"Amy", kRivalFans[2]},
                             {"Mary", kRivalFans[1]},
                             {"Sara", kRivalFans[0]}};
  // The rows run from most fans to fewest, so this finds the first rival with fewer fans than the
  // player. With 10700 fans the player lands after Amy, at index 3; with 380 or fewer, after Sara
  // at index 5, which the popup does not show.
  rows.insert(std::ranges::upper_bound(rows, playerFans, std::greater(), &RankList::playerFans),
              {"Nuvo", playerFans, true});
  return rows;
}

void RankTemplateView::OnRegister() {
  ScaleTo(rankBg, Vec3(1), kPopSeconds, Ease::OutBack).From(Vec3(0)).Unscaled();
  changeData();
  pluginMgr->LogStartEvent(kDurationEvent);
  ReportWayIn("Scene_Entry");
}

void RankTemplateView::OnUnRegister() {
  if (pluginMgr) pluginMgr->LogEndEvent(kDurationEvent);
  Resources::UnloadUnused();
}

void RankTemplateView::ReportWayIn(const std::string& eventName) {
  if (gameData->entryType == EntryFromType::Phone)
    pluginMgr->LogEvent(eventName, "From_Phone_Click", "Newspaper_unlocked");
  if (gameData->entryType == EntryFromType::Map) pluginMgr->LogEvent(eventName, "From_Map_Click", "Newspaper_unlocked");
}

void RankTemplateView::changeData() {
  const std::vector<RankList> rows = MakeRanking(recordStateModel->fansValue);
  // Bounded by the content's own lists too, so a layout with too few lines or portraits logs an
  // error instead of being indexed past its end.
  const size_t lines = std::min({kLinesShown, rankLines.size(), headIcons.size()});
  if (lines < kLinesShown) Log::Error("The ranking has only {} lines", lines);
  for (size_t line = 0; line < lines; ++line) {
    headIcons[line]->LoadSprite(rows[line].playerName);
    const auto labels = rankLines[line]->GetAllInChildren<Label>(Inactive::Include);
    if (labels.size() > 0) labels[0]->SetText(rows[line].playerName);
    if (labels.size() > 1) labels[1]->SetText(std::to_string(rows[line].playerFans));
  }
  // Stars are only switched off here, so the content must deliver them enabled. A player in sixth
  // place leaves none of the first five on.
  for (size_t line = 0; line < rankupStars.size(); ++line)
    if (line >= rows.size() || !rows[line].isMy) rankupStars[line]->SetEnabled(false);
}

void RankTemplateView::Start() {
  GameView::Start();
  if (!gameData->isShowRankPar) return;
  if (rankPar) rankPar->SetActive(true);
  soundManager->PlaySound(CustomSoundMapping::Map().RankUp, SoundLayer::Main, false);
}

void RankTemplateView::popupDisAppear() {
  // A second tap during the shrink must not schedule FinishClosing again, which would close a
  // modal twice.
  if (std::exchange(closing_, true)) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  ScaleTo(rankBg, Vec3(0), kPopSeconds, Ease::InBack).Unscaled();
  // Not a routine: another modal may push this one aside meanwhile, and it must still close.
  Invoke(kPopSeconds, [this] { FinishClosing(); });
}

void RankTemplateView::FinishClosing() {
  if (gameData->CurMsg == PhoneMsgType::FirstMainFinish) {
    pluginMgr->LogEvent("Scene_Entry", "From_Other", "map_phone");
    Phone::Open(Node::Find("Anchor_TopRight"));
  }
  // Cleared so that the next opening skips the effect and its sound unless the flag is set again.
  gameData->isShowRankPar = false;
  Get<AppModalView>()->Close();
  if (!recordStateModel->IsInTutorial() && gameData->isFinishShow) gameData->canShowRateUs = true;
}

}  // namespace nuvo
