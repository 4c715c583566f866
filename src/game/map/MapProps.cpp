/*
 * Animates and hides decorations of the map: one component scrolls two textures in turn, the other
 * switches its parts off when it starts.
 */
#include "game/map/MapProps.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameMainController.h"

namespace nuvo {

NUVO_COMPONENT(MapHauteUVAnimation, MeshFirst, MeshSecond, speed, offsetY, isPlayMeshFirst);
NUVO_COMPONENT(MapDailyTimer, trans);

void MapHauteUVAnimation::Update() {
  if (speed == 0) return;
  offsetY += Time::Delta() / speed;
  // At speed 3 the offset grows from 0 to 1 in 3 s, then restarts at 0 on the other surface; with
  // a negative speed it restarts at 1 and runs down.
  if (offsetY > 1 || offsetY < 0) {
    offsetY = offsetY > 1 ? 0 : 1;
    isPlayMeshFirst = !isPlayMeshFirst;
  }
  const Ref<MeshRenderer> surface = isPlayMeshFirst ? MeshFirst : MeshSecond;
  if (const auto material = surface ? surface->OwnMaterial() : nullptr) {
    material->SetFloat("_OffsetU", 0);
    material->SetFloat("_OffsetV", offsetY);
  }
}

void MapDailyTimer::Start() {
  GameView::Start();
  Log::Warning("remainingTime : {}", ToSeconds(mainCtrl->dailyRemaining()));
  for (const Ref<Node>& part : trans)
    if (part) part->SetActive(false);
}

}  // namespace nuvo
