/*
 * Puts the blemishes on the spa girl's face and later clears or restores them a layer at a time.
 * The set-up finds the face node, gives the makeup controller a fresh paint kit for it and hands
 * that controller to SpaFace, then paints. The cleaning command fetches its kit back through
 * SpaFace, so it depends on the set-up having run.
 */
#include "minigames/beauty/spa/SpaPaintCommands.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSteps.h"

namespace nuvo {
namespace {

constexpr std::string_view kDecalSlot = "_DetailTex3", kPaintSlot = "_DetailTex1";

// The face is known by its material, not by its node's name: the first skinned mesh with the decal
// slot wins, even on an inactive node.
Ref<Node> FaceOf(Node& girl) {
  for (const Ref<SkinnedMeshRenderer>& mesh : girl.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    const auto material = mesh->OwnMaterial();
    if (material && material->HasProperty(kDecalSlot)) return mesh->GetNode();
  }
  return nullptr;
}

}  // namespace

void GameSpaSetupCommand::Execute() {
  const Ref<Node> face = makeupTarget ? FaceOf(*makeupTarget) : nullptr;
  if (!face) return Log::Warning("The spa girl has no face with {}: her blemishes are left out", kDecalSlot);

  // The controller holds both target and kit before SpaFace is set up from it.
  makeupController->SetMakeupTarget(face, kPaintSlot);
  auto kit = std::make_shared<NuvoMakeupPaintKit>(face);
  makeupController->mMainMakeupKit = kit;
  spaFace->SetUp(*makeupController);
  InitSpaPaintTextures(*kit);
}

void GameSpaSetupCommand::InitSpaPaintTextures(NuvoMakeupPaintKit& kit) {
  SpaSteps::PaintPimples(kit, MakeupStepType::Pimple, Resources::Load<Texture>("Spa/pimple_001"));
  SpaSteps::PaintPimples(kit, MakeupStepType::PimpleSwab, Resources::Load<Texture>("Spa/pimple_002"));
  for (const SpaBlemish& blemish : SpaBlemishes::All()) SpaBlemishes::Fill(kit, blemish, false);
}

void SpaCleanMainPaintCommand::Execute() {
  NuvoMakeupPaintKit* kit = spaFace->MainKit(*makeupController);
  const SpaBlemish* blemish = SpaBlemishes::Of(*targetCategoryType);
  // A category without a blemish layer, or a missing kit, makes this a no-op.
  if (kit && blemish) SpaBlemishes::Fill(*kit, *blemish, *isErase);
}

}  // namespace nuvo
