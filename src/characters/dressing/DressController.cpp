/*
 * Creates dolls, keeps them by name and passes work on to them. CreateDoll gives a doll its parent
 * node and capsule, and Register files its controller, destroying an earlier holder of the name.
 * The controller also remembers the category chosen last, which decides what ChangeColor tints.
 * Items that a doll dropped before wearing them end up in Discard and are cleaned when downloads
 * are over.
 */
#include "characters/dressing/DressController.h"

#include "characters/dressing/ItemColors.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Log.h"
#include "engine/input/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

constexpr float kCapsuleRadius = 0.4f;

}  // namespace

void DressController::AddListeners() {
  categoryButtonSelectSignal->Listen(this, [this](const NuvoUICategoryData& category) {
    // A choice without categories leaves the former one in force.
    if (!category.assetCategoryTypes.empty()) mCurCategoryType = category.assetCategoryTypes.front();
  });
  changeColorSignal->Listen(this, &DressController::ChangeColor);
}

Ref<Node> DressController::CreateDoll(std::string_view templatePath, const std::string& name, float capsuleCenter,
                                      float capsuleHeight) {
  const Ref<Node> doll = Instantiate(templatePath);
  if (!doll) {
    Log::Error("Target Bone is NULL !!");
    return {};
  }
  // The doll is hidden and shown by its local position, which goes back to zero, so its place on
  // the stage belongs to this parent.
  pParentTrans = Node::Create(name + "_Parent");
  doll->SetParent(pParentTrans);

  const Ref<CapsuleCollider> capsule = doll->GetOrAdd<CapsuleCollider>();
  capsule->isTrigger = true;
  capsule->center = {0, capsuleCenter, 0};
  capsule->radius = kCapsuleRadius;
  capsule->height = capsuleHeight;
  return doll;
}

void DressController::Register(const std::string& name, Ref<CharacterController> character) {
  mCurCharacterTrans = character->GetNode();
  // Destroys the node of whoever held the name, so a character must not be registered twice under
  // the same one.
  RemoveCharacterController(name);
  dicCharacters_[name] = character;
}

void DressController::KeepAsMain(const CharacterController& character) {
  mCharacterTrans = character.GetNode();
  mCharacterRootTrans = mCharacterTrans->Parent();
  // The parent is kept, and the doll stays with it as its child.
  mCharacterRootTrans->KeepAcrossScenes();
}

Ref<CharacterController> DressController::FindCharacter(const std::string& name) const {
  return dicCharacters_.contains(name) ? dicCharacters_.at(name) : nullptr;
}

void DressController::RemoveCharacterController(const std::string& name) {
  // The entry leaves the map before anything is destroyed, so lookups no longer find the doll.
  const auto entry = dicCharacters_.extract(name);
  if (!entry) return Log::Warning("Target name is not exist !");
  Log::Warning("Target name [ {} ] exist ! Replace it !", entry.key());
  if (const Ref<CharacterController> character = entry.mapped()) {
    character->ClearDressupStatusRef();
    character->GetNode().Destroy();
  }
}

void DressController::ShowOrHideCharacters(bool show) {
  for (const auto& [name, character] : dicCharacters_)
    if (character) character->ShowOrHideCharacter(show);
}

void DressController::SaveMainCharacterClothRecord() {
  if (const Ref<CharacterController> character = MainCharacter()) character->SaveClothRecord();
}

void DressController::Discard(std::shared_ptr<NuvoAssetData> item) {
  if (IsActiveAndEnabled()) Run(CleanWhenLoaded(std::move(item)));
}

// Taken by value, so that the routine itself holds the record while it waits. Downloads that start
// meanwhile prolong the wait.
Routine DressController::CleanWhenLoaded(std::shared_ptr<NuvoAssetData> item) {
  co_await Until([this] { return bundles.GetListDownloadIds().empty(); },
                 {"the downloads of clothes", kDownloadBoundSeconds, Bound::Clock::Real});
  item->CleanModelsAsset();
}

void DressController::ChangeColor(Color color) {
  const Ref<CharacterController> character = CurrentCharacter();
  const CharacterController::Item worn = character ? character->GetDressupStatusRef(mCurCategoryType) : nullptr;
  if (!worn) return;
  for (const Ref<SkinnedMeshRenderer>& mesh : worn->targetSMRs) {
    if (!mesh) continue;
    // Tints the mesh's own materials, in every slot of the item that still has a mesh.
    for (const auto& material : mesh->OwnMaterials()) Tint(*material, color);
  }
}

NUVO_COMPONENT(DressController, skinnedParticleEffectTemplate);

}  // namespace nuvo
