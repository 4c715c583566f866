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

namespace nuvo {
namespace {

constexpr std::string_view kDecalSlot = "_DetailTex3", kPaintSlot = "_DetailTex1";
constexpr float kPimpleBrush = 32;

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

  makeupController->SetMakeupTarget(face, kPaintSlot);
  auto kit = std::make_shared<NuvoMakeupPaintKit>(face);
  makeupController->mMainMakeupKit = kit;
  spaFace->SetUp(*makeupController);
  InitSpaPaintTextures(*kit);
}

void GameSpaSetupCommand::InitSpaPaintTextures(NuvoMakeupPaintKit& kit) {
  PaintPimples(kit, MakeupStepType::Pimple, "Spa/pimple_001");
  PaintPimples(kit, MakeupStepType::PimpleSwab, "Spa/pimple_002");
  for (const SpaBlemish& blemish : SpaBlemishes::All()) SpaBlemishes::Fill(kit, blemish, false);
}

void GameSpaSetupCommand::PaintPimples(NuvoMakeupPaintKit& kit, MakeupStepType layer, const char* texture) {
  const auto picture = Resources::Load<Texture>(texture);
  kit.CurrentStepType = layer;
  kit.SetCurrentCanvasLayer(int(layer));
  kit.IsEraseMode = false;
  kit.CurrentBrush.emplace(picture).SetSize(kPimpleBrush);
  kit.CurrentPaintMask.emplace(picture);
  kit.CurrentPattern.emplace(picture, NuvoMakeupPattern::FillMode::BrushArea);
  // A stroke apiece, so that no line joins two of them.
  for (const Vec2 pimple : GameData::mRandPimplePos) {
    kit.Paint(pimple);
    kit.PaintEnd();
  }
}

void SpaCleanMainPaintCommand::Execute() {
  NuvoMakeupPaintKit* kit = spaFace->MainKit(*makeupController);
  const SpaBlemish* blemish = SpaBlemishes::Of(*targetCategoryType);
  if (kit && blemish) SpaBlemishes::Fill(*kit, *blemish, *isErase);
}

}  // namespace nuvo
