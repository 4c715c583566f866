/*
 * Fills in the level texts when the view registers, scales the popup up, and shrinks it when its
 * button is pressed. Only after the shrinking does it close and send the signal that the gift left
 * to it.
 */
#include "game/rewards/GameLevelPopupView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/texts/GameLocalization.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr float kPopSeconds = 0.4f;

}  // namespace

NUVO_COMPONENT(GameLevelPopupView, levelText, text, templateDisAppear);

void GameLevelPopupView::OnRegister() {
  const std::string level = std::to_string(*recordStateModel->levelValue);
  std::string reached = GameLocalization::Get("txt_level_up_02");
  // Every X in the text becomes the level, 7 for instance; digits hold no X, so the search ends.
  for (size_t at; (at = reached.find('X')) != std::string::npos;) reached.replace(at, 1, level);
  levelText->text = level;
  text->text = GameLocalization::Get("txt_level_up_01") + "\n" + reached;
  pluginManager->LogEvent("Level_Reached", "Level", level);
}

void GameLevelPopupView::Start() {
  GameView::Start();
  ScaleTo(GetNode(), Vec3(1), kPopSeconds, Ease::OutBack).Unscaled();
  soundManager->PlaySound({"1.13"}, SoundLayer::Main, false);
}

void GameLevelPopupView::templateDisAppear() {
  // A second press during the shrinking finds the flag set, so the signal goes out once.
  if (!std::exchange(isClosing_, true)) Run(Disappear());
}

Routine GameLevelPopupView::Disappear() {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  co_await ScaleTo(GetNode(), Vec3(0), kPopSeconds, Ease::InBack).Unscaled();
  // Fetched before Close(), so that the dispatch needs no member of the view afterwards.
  GiftGoldMoveFinishSignal& finished = *moveFinishSignal;
  GetNode().GetInParents<AppModalView>()->Close();
  finished.Dispatch();
}

}  // namespace nuvo
