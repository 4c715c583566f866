/*
 * Plays the timed sequences of the end-of-show popups. Registration starts the picture's flight
 * for the two steps that have one, while the score count and the bars wait for StartScore and
 * StartScoreBars to be called. Each runs as its own routine, and they share the scores in
 * GameData. The count also writes the total back there and, from the third show on, picks the
 * phone message by the stars earned.
 */
#include "minigames/stage/show/ShowFinalUIPopupViw.h"

#include <cmath>

#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLocalization.h"
#include "minigames/stage/show/ShowPicture.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {
namespace {

// Ties a bar's node name to the score it shows and to the score that fills it. The name must match
// a child of scoreTextParent, or FillBars skips the bar.
struct ScoreBar {
  const char* name;
  int GameData::* score;
  int maximum;
};
constexpr ScoreBar kScoreBars[] = {
    {"Stage_Score", &GameData::StageScore, 400},        {"Dance_Score", &GameData::DanceScore, 3200},
    {"Effects_Score", &GameData::EffectsScore, 480},    {"Dressup_Score", &GameData::DressUpScore, 600},
    {"MakeupSalon_Score", &GameData::MakeUpScore, 720}, {"HairSalon_Score", &GameData::HairSalonScore, 480},
};

constexpr float kCountSeconds = 1, kPopSeconds = 0.5f;

}  // namespace

NUVO_COMPONENT(ShowFinalUIPopupViw, targetDanceStep, videoCaptureImage, videoCaptureFlyImage, topLeftParent,
               flashParticle, yellowStars, scoreTextParent, titleText, totalScoreText, fansScoreText, StartScore,
               StartScoreBars);

// Each limit belongs to the higher rank: 599 earns one star, 600 earns two.
int ShowFinalUIPopupViw::StarsFor(int total) {
  return total < 600 ? 1 : total < 1000 ? 2 : total < 1900 ? 3 : total < 2800 ? 4 : 5;
}

// Shares its limits with StarsFor, except that one and two stars get the same title. Change both
// together: 1900 is four stars and "awesome".
const char* ShowFinalUIPopupViw::TitleFor(int total) {
  return total < 1000   ? "txt_theate_do_better"
         : total < 1900 ? "txt_theate_good_show"
         : total < 2800 ? "txt_theate_awesome_show"
                        : "txt_theate_perfect_show";
}

void ShowFinalUIPopupViw::OnRegister() {
  if (targetDanceStep == DanceStep::Finished || targetDanceStep == DanceStep::ShowReplayPopup) Run(PlayPicture());
}

Routine ShowFinalUIPopupViw::PlayPicture() {
  const std::shared_ptr<Texture> picture = pluginManager->TempScreenCaptureTexture;
  if (videoCaptureImage) ShowPicture::Show(*videoCaptureImage, picture);
  // Without the flying picture the routine ends here, so it does not send the close signal either.
  if (!videoCaptureFlyImage) co_return;
  ShowPicture::Show(*videoCaptureFlyImage, picture);
  co_await Seconds(1);

  if (flashParticle) {
    flashParticle->Play();
    co_await Seconds(0.2f);
    soundManager->PlaySound(CustomSoundMapping::Map().CommonScreenShot, SoundLayer::Main, false);
  }
  co_await Seconds(0.3f);

  const Ref<Node> flying = videoCaptureFlyImage->GetNode();
  flying->SetActive(true);
  if (topLeftParent) MoveTo(flying, topLeftParent->Position(), 0.5f);
  ScaleTo(flying, Vec3(0), 0.5f);
  // Waits a tenth of a second longer than the flight, so the picture has shrunk away before the
  // popup is told to close.
  co_await Seconds(0.6f);
  handleNameButtonSignal->Dispatch("ViewVideoClose");
}

void ShowFinalUIPopupViw::StartScore() { Run(CountScore()); }

Routine ShowFinalUIPopupViw::CountScore() {
  // Only the three scores of the show itself make up the total. Dressing, makeup and hair appear
  // in the bars alone.
  totalScore = fansScore = gameData->TotalDanceScore =
      gameData->StageScore + gameData->DanceScore + gameData->EffectsScore;
  co_await Seconds(0.3f);

  const Ref<Node> self = GetNode();
  // The value runs from 0 to 1 and scales both totals. Halfway to 1901 it shows 951, and the fans
  // get their "+" only once they round to at least 1.
  ValueTo(self, 0, 1, kCountSeconds, [this](float part) {
    if (totalScoreText) totalScoreText->SetText(fmt::format("{}", std::lround(part * totalScore)));
    const long fans = std::lround(part * fansScore);
    if (fansScoreText) fansScoreText->SetText(fans > 0 ? fmt::format("+ {}", fans) : "0");
  });
  soundManager->PlaySound(CustomSoundMapping::Map().ShowScoreEffect, SoundLayer::Main, false);
  co_await Seconds(kCountSeconds);

  const int stars = StarsFor(totalScore);
  // The title is set now but shrunk to nothing, so that it can pop up after the last star.
  if (titleText) {
    titleText->SetText(GameLocalization::Get(TitleFor(totalScore)));
    titleText->GetNode().SetLocalScale(Vec3(0));
  }
  // Four stars start at 1900, so a total of 1899 loses and 1900 wins.
  if (recordStateModel->showTimes > 2) gameData->CurMsg = stars < 4 ? PhoneMsgType::LoseMain : PhoneMsgType::WinMain;

  // Stops at the shorter of the stars earned and the stars the popup has. The pops overlap, since
  // each lasts 0.5 seconds and the next starts after 0.2.
  for (int star = 0; star < stars && star < int(yellowStars.size()); ++star) {
    soundManager->PlaySound(CustomSoundMapping::Map().ShowStarEffect, SoundLayer::Main, false);
    if (yellowStars[star]) ScaleTo(yellowStars[star], Vec3(1), kPopSeconds, Ease::OutElastic);
    co_await Seconds(0.2f);
  }
  if (titleText) ScaleTo(titleText->GetNode(), Vec3(1), kPopSeconds, Ease::OutElastic);
}

void ShowFinalUIPopupViw::StartScoreBars() { Run(FillBars()); }

Routine ShowFinalUIPopupViw::FillBars() {
  co_await Seconds(0.3f);
  if (!scoreTextParent) co_return;
  for (const ScoreBar& bar : kScoreBars) {
    const Ref<Node> node = scoreTextParent->FindChild(bar.name);
    const Ref<Image> fill = node ? node->Get<Image>() : nullptr;
    if (!fill) continue;
    const int score = (*gameData).*bar.score;
    fill->fillAmount = 0;
    // Fills up to the share of the maximum, so a dance score of 1600 out of 3200 ends at 0.5. The
    // casts matter, as whole-number division would give 0. The number beside the bar appears at
    // once.
    ValueTo(node, 0, float(score) / float(bar.maximum), kCountSeconds, [fill](float amount) {
      if (fill) fill->fillAmount = amount;
    });
    if (const Ref<Label> text = node->GetInChildren<Label>()) text->SetText(fmt::format("{}", score));
  }
}

}  // namespace nuvo
