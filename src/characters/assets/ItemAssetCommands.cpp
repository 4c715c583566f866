/*
 * Loads what an item record names and writes meshes, materials or icons into that record. Execute
 * marks the item as loading and starts LoadAndAnswer, which runs the loader for its part, clears
 * the mark and sends the record back. Bundles come through the owner's shared loads, while album
 * pictures are read from files.
 */
#include "characters/assets/ItemAssetCommands.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Gallery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/BundleCache.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

// The loads are already running, so waiting for them in turn takes no longer than the slowest.
Routine WaitFor(std::vector<std::shared_ptr<BundleLoad>> loads) {
  for (const auto& load : loads) {
    if (!load) continue;
    if (!load->IsDone()) co_await load;
    // One that was given up on has been warned of.
    if (load->IsDone() && !load->bundle) Log::Error("WWW download : {}", load->error);
  }
}

const Bundle* BundleOf(const std::shared_ptr<BundleLoad>& load) { return load ? load->bundle.get() : nullptr; }

}  // namespace

void ItemAssetCommand::Execute() {
  Owner().bundles.BeginItem(item->targetAssetId);
  // Comes before Run, because with nothing to load the routine can reach Release before Run
  // returns.
  Retain();
  Run(LoadAndAnswer());
}

Routine ItemAssetCommand::LoadAndAnswer() {
  try {
    if (part_ == Part::MeshesAndMaterials) co_await LoadMeshesAndMaterials();
    if (part_ == Part::Materials) co_await LoadMaterials();
    if (part_ == Part::Icons) co_await LoadIcons();
  } catch (const std::exception&) {
    // The failure ends here, so the steps below still run and the requester gets its answer.
    Log::CurrentException(item->targetAssetId);
  }
  // The mark goes before the answer, so a listener that looks at the loading items no longer finds
  // this request. Release comes last, since the steps before it still use the command.
  Owner().bundles.EndItem(item->targetAssetId);
  Result().Dispatch(item.Share());
  Release();
}

Routine ItemAssetCommand::LoadMeshesAndMaterials() {
  // Both sets start before the first wait, so they load side by side.
  const Loads models = StartLoads(item->targetSMRPaths), materials = StartMaterialLoad();
  co_await WaitFor(models);
  co_await WaitFor(materials);

  // Slots follow the order of the paths; one whose mesh is missing stays null instead of moving
  // the later ones up.
  item->targetSMRs.assign(models.size(), nullptr);
  item->targetGameObjs.assign(models.size(), nullptr);
  for (size_t slot = 0; slot < models.size(); ++slot) {
    const Bundle* bundle = BundleOf(models[slot]);
    const Ref<SkinnedMeshRenderer> mesh = bundle ? bundle->InstantiateMainMesh(&Owner().GetNode()) : nullptr;
    if (!mesh) continue;
    mesh->GetNode().SetActive(false);
    mesh->GetNode().name = item->targetAssetId;
    item->targetSMRs[slot] = mesh;
    item->targetGameObjs[slot] = mesh->GetNode();
  }
  TakeMaterials(materials);
  // Copies keep a change to this item's look out of the bundle's shared materials.
  for (std::shared_ptr<Material>& material : item->targetMats)
    if (material) material = material->Copy();
}

Routine ItemAssetCommand::LoadMaterials() {
  const Loads loads = StartMaterialLoad();
  co_await WaitFor(loads);
  TakeMaterials(loads);
}

Routine ItemAssetCommand::LoadIcons() {
  item->targetIcons.assign(item->targetIconPaths.size(), nullptr);
  if (item->targetCategoryType == AssetCategoryType::Photo_AlbumImage) {
    // Reading the files does not wait by itself; this puts the answer in a later frame.
    co_await NextFrame();
    co_return ReadAlbumPictures();
  }
  const Loads loads = StartLoads(item->targetIconPaths);
  co_await WaitFor(loads);
  item->targetIcons.clear();
  for (const auto& load : loads) item->targetIcons.push_back(BundleOf(load) ? load->bundle->MainTexture() : nullptr);
}

void ItemAssetCommand::ReadAlbumPictures() {
  item->targetIcons.clear();
  for (const std::string& path : item->targetIconPaths) {
    std::shared_ptr<Texture>& picture = item->targetIcons.emplace_back();
    if (path.empty()) continue;
    Log::Warning("RequestAssetIconCommand {{file://{0} : file://{0}}}", path);
    // The studio shows an album picture over the whole screen, so it is read at the screen's size.
    if (const auto size = AlbumPictureSize(path))
      picture = Texture::FromShrunkFile(path, *size, ShrinkTo::Cover(Screen::Size()));
    if (!picture) Log::Warning("www error : {} is not a readable picture", path);
  }
}

ItemAssetCommand::Loads ItemAssetCommand::StartLoads(const std::vector<std::string>& paths) const {
  Loads loads;
  // An empty path still takes a place, so the loads and the paths keep the same indexes.
  for (const std::string& path : paths)
    loads.push_back(path.empty() ? nullptr : Owner().bundles.DownloadAssetBundle(path, item->targetVersion));
  return loads;
}

ItemAssetCommand::Loads ItemAssetCommand::StartMaterialLoad() const {
  return item->targetMatPaths.empty() ? Loads() : StartLoads({item->targetMatPaths.back()});
}

void ItemAssetCommand::TakeMaterials(const Loads& loads) {
  const Bundle* bundle = loads.empty() ? nullptr : BundleOf(loads.front());
  item->targetMats.clear();
  if (bundle) item->targetMats = bundle->materials;
  // Pads with nulls but never cuts: one material for three paths gives three slots, two of them
  // null, while three materials for one path stay three.
  item->targetMats.resize(std::max(item->targetMats.size(), item->targetMatPaths.size()));
}

}  // namespace nuvo
