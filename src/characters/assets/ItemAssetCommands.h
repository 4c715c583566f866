#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/flow/Command.h"

namespace nuvo {

struct BundleLoad;

/// Fills one part of the record that came with the signal, and answers with that record whatever happens.
class ItemAssetCommand : public Command {
 public:
  enum class Part { MeshesAndMaterials, Materials, Icons };

  void Execute() override;

 protected:
  explicit ItemAssetCommand(Part part) : part_(part) {}

  virtual DressController& Owner() const = 0;
  virtual ItemSignal& Result() const = 0;

 private:
  using Loads = std::vector<std::shared_ptr<BundleLoad>>;

  Routine LoadAndAnswer();
  Routine LoadMeshesAndMaterials();
  Routine LoadMaterials();
  Routine LoadIcons();
  void ReadAlbumPictures();
  /// One for each path; null for an empty one.
  Loads StartLoads(const std::vector<std::string>& paths) const;
  /// Only the last path counts.
  Loads StartMaterialLoad() const;
  void TakeMaterials(const Loads& loads);

  Part part_;
  Inject<NuvoAssetData> item{this};
};

/// One command: what it loads, for whom, and where it answers.
template <ItemAssetCommand::Part kPart, class OwnerType, class ResultSignal>
class ItemAssetCommandOf : public ItemAssetCommand {
 public:
  ItemAssetCommandOf() : ItemAssetCommand(kPart) {}

 private:
  DressController& Owner() const override { return *dressController; }
  ItemSignal& Result() const override { return *resultSignal; }

  Inject<OwnerType> dressController{this};
  Inject<ResultSignal> resultSignal{this};
};

/// The three commands of one owner's dolls, each answering on its own signal.
template <class OwnerType, class BundleResult, class MaterialResult, class IconResult>
struct ItemAssetCommandsFor {
  using Bundle = ItemAssetCommandOf<ItemAssetCommand::Part::MeshesAndMaterials, OwnerType, BundleResult>;
  using Material = ItemAssetCommandOf<ItemAssetCommand::Part::Materials, OwnerType, MaterialResult>;
  using Icon = ItemAssetCommandOf<ItemAssetCommand::Part::Icons, OwnerType, IconResult>;
};

using GirlItemAssetCommands = ItemAssetCommandsFor<GamePlayerDressController, ResultClothAssetBundleSignal,
                                                   ResultAssetMaterialSignal, ResultAssetIconSignal>;
using BoyItemAssetCommands = ItemAssetCommandsFor<GameBoyPlayerDressController, ResultBoyClothAssetBundleSignal,
                                                  ResultBoyAssetMaterialSignal, ResultBoyAssetIconSignal>;

using RequestAssetBundleCommand = GirlItemAssetCommands::Bundle;
using RequestAssetMaterialCommand = GirlItemAssetCommands::Material;
using RequestAssetIconCommand = GirlItemAssetCommands::Icon;
using RequestBoyAssetBundleCommand = BoyItemAssetCommands::Bundle;
using RequestBoyAssetMaterialCommand = BoyItemAssetCommands::Material;
using RequestBoyAssetIconCommand = BoyItemAssetCommands::Icon;

}  // namespace nuvo
