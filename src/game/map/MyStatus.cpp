/*
 * Opens the ranking or the video list as a popup on request, and provides the button that makes
 * the request. The button sends its type with the signal, and the command picks the prefab by
 * type.
 */
#include "game/map/MyStatus.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(GameLoadMyStatusView, myStatusType);

void GameLoadMyStatusCommand::Execute() {
  const auto show = [this](const char* path) {
    modalityManager->Add(MakeModal(path, IModalMaskType::NonMasked), true, false);
  };
  if (*myStatusType == MyStatusType::Rank) show("UIPrefabs/Map/RankBackground");
  if (*myStatusType == MyStatusType::Video) show("UIPrefabs/Map/VideoBackground");
}

void GameLoadMyStatusView::OnRegister() {
  // Stays true after the first hand-over, so from then on isCanDrag alone decides whether the
  // button takes a touch.
  canClickButtonSignal->Listen(this, [this] { canClick_ = true; });
}

bool GameLoadMyStatusView::TakesTouch() const { return canClick_ && mainCtrl->isCanDrag; }

void GameLoadMyStatusView::OnPointerClick(const PointerEvent&) {
  if (!TakesTouch()) return;
  gameData->entryType = EntryFromType::Map;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  loadMyStatusSignal->Dispatch(myStatusType);
}

}  // namespace nuvo
