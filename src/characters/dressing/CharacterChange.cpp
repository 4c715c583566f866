// The part of CharacterController that puts loaded items on and takes worn ones off.

#include <algorithm>

#include "characters/dressing/CharacterController.h"
#include "characters/dressing/DressController.h"
#include "characters/dressing/ItemColors.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

/// A recolour of the worn item keeps the mesh that is bound already, and gives the worn item its own copy to destroy.
bool TakeOverBoundMesh(NuvoAssetData& item, NuvoAssetData* worn, size_t slot) {
  // Works slot by slot, so an item may take over one mesh and bring another. False means that the
  // caller must bind the item's own mesh; a worn item with fewer slots gives false for the surplus
  // ones.
  if (!worn || slot >= worn->targetSMRs.size() || !worn->targetSMRs[slot]) return false;
  if (worn->targetSMRPaths[slot] != item.targetSMRPaths[slot]) return false;
  // Mesh and node are swapped together, so that cleaning the worn item later destroys the unused
  // copy and not the mesh on the doll.
  std::swap(item.targetSMRs[slot], worn->targetSMRs[slot]);
  std::swap(item.targetGameObjs[slot], worn->targetGameObjs[slot]);
  return true;
}

}  // namespace

// A dress excludes top and bottom, and either of these excludes a dress, but top and bottom go
// together. The arrays are static because the returned span only points at them.
std::span<const AssetCategoryType> CharacterController::ConflictsOf(AssetCategoryType category) {
  using enum AssetCategoryType;
  static constexpr AssetCategoryType kSeparates[]{Dressup_Top, Dressup_Bottom}, kDress[]{Dressup_Dress};
  if (category == Dressup_Dress) return kSeparates;
  if (category == Dressup_Top || category == Dressup_Bottom) return kDress;
  return {};
}

Color CharacterController::ColorOf(const NuvoAssetData& item) const {
  return GetTargetColorByColorType(item.targetColorType);
}

void CharacterController::ChangeClothes() {
  // Stays set until EndChange, which keeps Update from starting a second change meanwhile.
  isChangeCloth_ = true;
  // Both lists are emptied before they are walked, so a request made by a signal listener goes
  // into the new list and cannot disturb the loop. Removals come first, so that a replacement is
  // not taken off again.
  for (const Item& item : std::exchange(removeClothList_, {})) {
    const auto announcement = std::make_shared<NuvoAssetData>();
    announcement->targetCategoryType = item->targetCategoryType;
    announcement->targetAssetId = "RemoveItem_" + item->targetAssetId;
    buttonSelectSignal->Dispatch(announcement);
    TakeOff(item->targetCategoryType);
  }
  for (const Item& item : std::exchange(requestClothList_, {})) {
    // Must come before AddDressupStatusRef, which takes the old item off and cleans the meshes
    // that could be taken over here.
    ProcessChangeCloth(*item);
    AddDressupStatusRef(item);
  }
  OnChanged();
}

void CharacterController::EndChange() {
  isChangeCloth_ = false;
  // Requests that arrived during the change keep the flag up, and a later Update handles them.
  isProcessClothList_ = !requestClothList_.empty();
}

void CharacterController::ProcessChangeCloth(NuvoAssetData& item) {
  const Item worn = GetDressupStatusRef(item.targetCategoryType);
  const Color color = ColorOf(item);
  std::vector<std::shared_ptr<Material>> materials = item.targetMats;
  // Empties are dropped from a copy; the item's own list keeps its slots.
  std::erase(materials, nullptr);
  if (color != Color::Clear())
    for (const auto& material : materials) Tint(*material, color);

  for (size_t slot = 0; slot < item.targetSMRs.size(); ++slot) {
    const bool isBound = TakeOverBoundMesh(item, worn.get(), slot);
    // Read after the takeover, which may have put the worn mesh into this slot.
    const Ref<SkinnedMeshRenderer> mesh = item.targetSMRs[slot];
    if (!mesh) {
      Log::Warning("{} is worn without its mesh {}", item.targetAssetId, slot);
      continue;
    }
    if (!isBound) mesh->BindBones(GetNode());
    mesh->materials = materials;
    Node& node = mesh->GetNode();
    node.SetParent(&GetNode(), Keep::Local);
    node.SetLocalPosition(Vec3(0));
    node.SetLocalScale(Vec3(1));
    node.SetActive(true);
    if (const auto& effect = Owner()->skinnedParticleEffectTemplate; effect && item.showEffect)
      effect->Instantiate(&node);
  }
}

void CharacterController::AddDressupStatusRef(const Item& item) {
  const AssetCategoryType category = item->targetCategoryType;
  // The same record put on again must not be taken off, or its own meshes would be cleaned.
  if (GetDressupStatusRef(category) != item) TakeOff(category);
  // An unrecorded item has its meshes on the doll by now but never enters the worn list, so
  // TakeOff cannot find it later.
  if (!IsRecorded(category)) return;
  for (const AssetCategoryType conflict : ConflictsOf(category)) TakeOff(conflict);
  buttonSelectSignal->Dispatch(item);
  dicDressupStatus_[category] = item;

  const std::string name = EnumName(category);
  if (name.find("Dressup") == std::string::npos) return;
  changeColorButtonSignal->Dispatch(ChangeColorType::BeDefault);
  dicDressupSkinedMeshRenders_[name] = item->targetSMRs;
}

void CharacterController::TakeOff(AssetCategoryType category) {
  const auto worn = dicDressupStatus_.extract(category);
  if (!worn) return;
  // Nodes are destroyed only after the frame is drawn, which would show the old item through the new.
  for (const Ref<Node>& node : worn.mapped()->targetGameObjs)
    if (node) node->SetActive(false);
  worn.mapped()->CleanModelsAsset();
}

void CharacterController::ClearDressupStatusRef() {
  dicDressupSkinedMeshRenders_.clear();
  for (const auto& [category, item] : std::exchange(dicDressupStatus_, {})) item->CleanModelsAsset();
}

void CharacterController::CleanAllDressupRef() {
  ClearDressupStatusRef();
  DropRequests();
}

// Assets of a dropped item may still be loading, so the owner cleans it once the downloads end.
// The pending flag stays up, and a later Update clears it by running a change without these
// requests.
void CharacterController::DropRequests() {
  for (Item& item : std::exchange(requestClothList_, {}))
    if (DressController* owner = Owner()) owner->Discard(std::move(item));
}

}  // namespace nuvo
