/*
 * Keeps at most one hint on screen by answering a signal that carries a category and a show flag.
 * ProcessShowToolTipEvnet drops the old hint, looks the category up in kHints and creates the
 * template named there. For the nail categories TakeFirstClick, backed by the game record, picks
 * between the full hint and its reminder.
 */
#include "minigames/beauty/hints/GameToolTipsController.h"

#include <algorithm>
#include <optional>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/record/GameRecordStateModel.h"
#include "minigames/beauty/BeautySignals.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

struct Hint {
  AssetCategoryType category;
  const char* name;
  /// In place of the template's own rotation.
  std::optional<float> turnDegrees;
  /// After the category's first click, the template whose name ends in "_1" is shown.
  bool hasReminder = false;
  /// Tools find it by the template's bare name.
  bool isNamed = false;
};

// Searched from the top, so a category belongs here once. A bare third value is turnDegrees; as
// that is optional, 0 would still replace the template's rotation.
constexpr Hint kHints[] = {{Makeup_Eyeline, "Tip_Yanxian"},
                           {Makeup_EyeShadow, "Tip_Yanying"},
                           {Makeup_Lipstick, "Tip_Zuichun"},
                           {Makeup_Lipgloss, "Tip_Zuichun"},
                           {Makeup_Cheek, "Tip_Saihong"},
                           {.category = Spa_Pimple, .name = "Tip_Pimples", .isNamed = true},
                           {.category = Spa_PimpleSwab, .name = "Tip_Pimples", .isNamed = true},
                           {Spa_Nosestrip, "Tip_Bitie", -180},
                           {Spa_Pouch, "Tip_Yandai", -180},
                           {Spa_Concealer, "Tip_Saihong", -3},
                           {.category = Nail_Ring, .name = "Tip_Ring", .hasReminder = true},
                           {.category = Nail_Shape, .name = "Tip_Nail", .hasReminder = true},
                           {.category = Nail_Polish, .name = "Tip_Nail", .hasReminder = true},
                           {.category = Nail_Pattern, .name = "Tip_Nail", .hasReminder = true},
                           {.category = Nail_Accessories, .name = "Tip_Accessories", .hasReminder = true}};

}  // namespace

void GameToolTipsController::AddListeners() {
  showToolTipSignal->Listen(this, &GameToolTipsController::ProcessShowToolTipEvnet);
}

void GameToolTipsController::ProcessShowToolTipEvnet(AssetCategoryType category, bool show) {
  // At once, so that nobody finds the old hint by its name.
  if (hint_) hint_->DestroyNow();
  const Hint* hint = std::ranges::find(kHints, category, &Hint::category);
  if (!show || hint == std::end(kHints)) return;

  // Nail_Ring gives "ModelPrefabs/Tip_Ring" the first time and "ModelPrefabs/Tip_Ring_1" from then
  // on. The && leaves the record alone for categories without a reminder.
  const bool isReminder = hint->hasReminder && !TakeFirstClick(category);
  hint_ = Instantiate(fmt::format("ModelPrefabs/{}{}", hint->name, isReminder ? "_1" : ""));
  if (!hint_) return;
  if (hint->isNamed) hint_->name = hint->name;
  if (hint->turnDegrees) hint_->SetLocalEuler({0, *hint->turnDegrees, 0});
}

// Reads and clears in one go, so a second call gives false. Nail_Shape and Nail_Polish share a
// template but count apart, as the key is the category's name.
bool GameToolTipsController::TakeFirstClick(AssetCategoryType category) {
  const std::string name(EnumName(category));
  if (!gameRecord->firstClickCategory(name)) return false;
  gameRecord->setFirstClickCategory(name, false);
  return true;
}

NUVO_COMPONENT(GameToolTipsController);

}  // namespace nuvo
