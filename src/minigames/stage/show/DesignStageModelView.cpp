/*
 * Swaps one part of the stage for the model of a chosen item. A choice arrives through
 * curDanceItemSelectSignal, is matched by step and category, and its model is loaded from "Dance/"
 * under this node. Adopt then notes the choice in GameData, where stageName later decides the
 * stage score.
 */
#include "minigames/stage/show/DesignStageModelView.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/registry/GameData.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(DesignStageModelView, targetDanceStep, selfCategoryName, targetModelObj);

void DesignStageModelView::OnRegister() {
  if (!targetModelObj && GetNode().ChildCount() > 0) targetModelObj = GetNode().Child(0);
  if (targetModelObj) {
    gameData->listDesignStageData.push_back(targetModelObj->name);
    // The venue on show is the one that scores, whatever was chosen in an
    // earlier visit.
    if (selfCategoryName == "dance_scene") gameData->stageName = targetModelObj->name;
  }
  gameData->curDanceItemSelectSignal.Listen(this, &DesignStageModelView::OnItemSelected);
}

void DesignStageModelView::OnItemSelected(DanceStep step, const std::string& name) {
  if (step != targetDanceStep || name.empty() || name.find(selfCategoryName) == std::string::npos) return;
  if (targetModelObj && targetModelObj->name == name) return;

  // The new model is made first, so that a missing one leaves the old in place.
  const std::shared_ptr<Template> model = Template::LoadResource("Dance/" + name);
  const Ref<Node> made = model ? model->Instantiate(&GetNode()) : Ref<Node>();
  if (!made)
    return Log::Error("There is no stage model \"Dance/{}\"; the stage keeps \"{}\"", name,
                      targetModelObj ? targetModelObj->name : "");
  if (targetModelObj) targetModelObj->Destroy();
  // The node takes the item's name, which the test for a repeated choice compares with the next
  // one.
  made->name = name;
  targetModelObj = made;
  Adopt(name);
  Resources::UnloadUnused();
}

void DesignStageModelView::Adopt(const std::string& name) {
  if (selfCategoryName == "dance_scene") gameData->stageName = name;
  auto& categories = gameData->listRecordDesignStage;
  // A category counts once: its first choice adds it and dispatches the check, a second choice in
  // the same category does neither.
  if (!std::ranges::count(categories, selfCategoryName)) {
    categories.push_back(selfCategoryName);
    gameData->checkDesignStageOverSignal.Dispatch();
  }
  if (name.find("music") == std::string::npos) return;
  gameData->showDanceMusicName = name;
  if (!soundManager->IsLayerMuted(SoundLayer::Music)) return;
  // With music muted, the new model's source is stopped and kept from starting itself; otherwise
  // it is left as the model has it.
  if (const Ref<AudioSource> music = targetModelObj->GetInChildren<AudioSource>(Inactive::Include)) {
    music->playOnAwake = false;
    music->Stop();
  }
}

}  // namespace nuvo
