/*
 * Answers a finished scene with a gift and a new level with its popup, both on a signal.
 * ShowGift() puts the modal up first and then fixes the score, which is in time because the coins
 * read it from gameData only as they land. A dance show pays fans alone, without the star and the
 * entry in the scene list.
 */
#include "game/rewards/GameShowGift.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/IDressScore.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr int kTutorialDressScore = 160, kTreatmentScore = 600;

int DressScoreOfTheGirl() {
  // A missing node and a node without an outfit both end in the log and a score of 0, so the gift
  // still opens but adds no fans.
  const Ref<Node> girl = Node::Find("MainCharacter");
  if (const Ref<IDressScore> outfit = girl ? girl->Get<IDressScore>() : nullptr) return outfit->GetDressScore();
  Log::Error("There is no \"MainCharacter\" whose outfit could be scored");
  return 0;
}

}  // namespace

NUVO_COMPONENT(GameShowGift, StarTemplate);

void GameShowGift::OnRegister() {
  levelUpSignal->Listen(this, &GameShowGift::CreateLevelUpPopup);
  gameRequestGiftSignal->Listen(this, &GameShowGift::ShowGift);
}

void GameShowGift::ShowGift(GameSceneId scene) {
  const bool isShow = scene == GameSceneId::Show;
  soundManager->PlaySound(CustomSoundMapping::Map().GiftDown, SoundLayer::Main, false);
  const auto modal =
      MakeModal(isShow ? "UIPrefabs/Common/GiftDance" : "UIPrefabs/Common/Gift", IModalMaskType::NonMasked);
  // What the scene has won: it pays as its coins land, so it plays to its end, over the next scene if the player has
  // gone on, and then closes itself.
  modal->EndsWithScene = false;
  modalityManager->Add(modal, true, false);
  // Only x and y are taken from the template; the gift's local depth becomes 0.
  if (modal->ModalView() && StarTemplate)
    modal->ModalView()->GetNode().FindChild("Gift/Gift")->SetLocalPosition({Vec2(StarTemplate->LocalPosition()), 0});

  gameData->CurSceneScore = ScoreOf(scene);
  if (isShow) return;
  gameData->sceneIdList.push_back(scene);
  recordStateModel->currentStar += 1;
}

int GameShowGift::ScoreOf(GameSceneId scene) const {
  switch (scene) {
    case GameSceneId::Dress:
      // The tutorial's fixed score spares the search for the doll; it gives 160 / 5 = 32 fans for
      // each coin.
      return recordStateModel->IsInTutorial() ? kTutorialDressScore : DressScoreOfTheGirl();
    case GameSceneId::Spa:
    case GameSceneId::HairSalon:
      return kTreatmentScore;
    case GameSceneId::MakeUp:
      return gameData->GetMakeupScore();
    case GameSceneId::Show:
      return gameData->TotalDanceScore;
    case GameSceneId::Nail:
      return gameData->GetNailScore();
    case GameSceneId::School:
      return gameData->GetSchoolScore();
    default:
      return gameData->CurSceneScore;  // The others pay what the last gift paid.
  }
}

void GameShowGift::CreateLevelUpPopup() {
  modalityManager->Add(MakeModal("UIPrefabs/Common/LevelPopup", IModalMaskType::NonMasked), true, false);
}

}  // namespace nuvo
