/*
 * Restyles a doll after one of the character types: outfit, face shape, and skin by tint or by
 * texture. GameData supplies the values for a type, and meshes are picked by fragments of their
 * names. The facelift touches no mesh itself but sends its values one by one in the form
 * GameMegaMorphCommand takes. Dressing alone outlasts its Execute, because it waits for the
 * clothes.
 */
#include "characters/design/DesignCommands.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

// The fragment must be in lower case, since only the mesh name is lowered.
bool IsNamed(const SkinnedMeshRenderer& mesh, std::string_view fragment) {
  return StringExtensions::ToLower(mesh.Name()).find(fragment) != std::string::npos;
}

/// None for a mesh that is no skin.
RoleMegaTypes SkinPartOf(const SkinnedMeshRenderer& mesh) {
  if (IsNamed(mesh, "head_")) return RoleMegaTypes::Head;
  return IsNamed(mesh, "body_") ? RoleMegaTypes::Body : RoleMegaTypes::None;
}

CharacterController::Meshes MeshesOf(const CharacterController& character) {
  return character.mCharacterTrans->GetAllInChildren<SkinnedMeshRenderer>();
}

}  // namespace

void GameMegaMorphCommand::Execute() {
  const std::string fragment = GameData::MegaMapping(*roleMegaType);
  // An empty fragment would be found in every name, and the morph would land on the first mesh
  // with channels.
  if (fragment.empty()) return;
  for (const Ref<SkinnedMeshRenderer>& mesh : MeshesOf(*curCharacterController))
    if (mesh->MorphCount() > 0 && IsNamed(*mesh, fragment))
      return mesh->SetMorphPercent(*roleMegaIndex, *roleMegaContent);
}

bool DesignCommand::HasCharacter() const {
  if (character && character->mCharacterTrans) return true;
  Log::Error("character is null");
  return false;
}

void GameDesignDressCommand::Execute() {
  Log::Error("type : {}", EnumName(*type));
  const std::vector<std::string> outfit = ChooseOutfit();
  character->ClearDressupStatusRef();
  // Design requests are never dropped. The plain kind would refuse whatever follows the first
  // item, which already marks a change as pending.
  for (const std::string& id : outfit) character->RequestNewClothByDesign(id, false);
  Retain();
  Run(ReleaseWhenDressed());
}

// The boy is read after the girl, so with both on record his list wins, yet both current roles are
// updated. With neither, the type's own outfit stands.
std::vector<std::string> GameDesignDressCommand::ChooseOutfit() {
  std::vector<std::string> outfit = GameData::GameDesignDressInfos(*type);
  if (!isRecordData) return outfit;
  if (const auto girl = recordStateModel->GetCharacterRecordData();
      girl.GetRecordCharacterType() != GameCharacterTypes::None) {
    outfit = girl.GetRecordClothesList();
    gameData->mCurRole = girl.GetRecordCharacterType();
  }
  if (const auto boy = recordStateModel->GetBoyCharacterRecordData();
      boy.GetRecordBoyCharacterType() != GameBoyCharaterTypes::None) {
    outfit = boy.GetRecordClothesList();
    gameData->mCurBoyRole = boy.GetRecordBoyCharacterType();
  }
  return outfit;
}

Routine GameDesignDressCommand::ReleaseWhenDressed() {
  if (character) co_await character->WaitForClothes();
  Release();
}

void GameDesignFaceliftCommand::Execute() {
  Log::Warning("design face lift : {}", EnumName(*type));
  if (!HasCharacter()) return;
  // The position in a list is the channel: {30, 0, 55} sends 30, 0 and 55 to channels 0, 1 and 2.
  // Zeros are sent too, so they overwrite an earlier look.
  for (const auto& [part, percents] : GameData::GameDesignFaceliftInfos(*type))
    for (int channel = 0; channel < std::ssize(percents); ++channel)
      morphSignal->Dispatch(character.Get(), part, channel, percents[channel]);
}

void GameDesignSkinColorByColorCommand::Execute() {
  if (!HasCharacter()) return;
  for (const Ref<SkinnedMeshRenderer>& mesh : MeshesOf(*character))
    if (SkinPartOf(*mesh) != RoleMegaTypes::None && mesh->SharedMaterial())
      mesh->OwnMaterial()->SetColor("_Color", GameData::GameDesignSkinColorByColor(*type));
}

void GameDesignSkinColorByTextureCommand::Execute() {
  if (!HasCharacter()) return;
  const auto skins = GameData::GameDesignSkinColorByTexture(*type);
  for (const Ref<SkinnedMeshRenderer>& mesh : MeshesOf(*character)) {
    const auto skin = skins.find(SkinPartOf(*mesh));
    if (skin == skins.end()) continue;
    if (const auto material = mesh->OwnMaterial(); material && material->HasProperty("_MainTex"))
      material->SetTexture("_MainTex", Resources::Load<Texture>(skin->second));
    else
      Log::Error("can't find texture ");
  }
  // Sent once after the whole loop, also when a mesh was skipped or had no texture to replace.
  finishedSignal->Dispatch();
}

}  // namespace nuvo
