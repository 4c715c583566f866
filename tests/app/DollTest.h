/*
 * Boots the game into an empty scene and gives the tests short ways to make a doll, ask for items
 * and read what she wears. Changes of clothes take several frames, so a test settles the doll
 * before it reads the result.
 */
#pragma once

#include <gmock/gmock.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "data/items/ItemConfigModelExtension.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "tests/app/BootTest.h"

namespace nuvo {

/// The whole game with its real wardrobe, in an empty scene.
class DollTest : public BootTest {
 protected:
  void SetUp() override { Start(); }

  void Start() {
    Override("Scenes/CoverPage.jsonc", R"({"template": "Framework/SceneBase"})");
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Node::Find("SceneController") != nullptr; }));
  }

  static GamePlayerDressController& Girls() { return Game().Get<GamePlayerDressController>(); }
  static GameRecordStateModel& Record() { return Game().Get<GameRecordStateModel>(); }
  // Gives fresh data on each call, so a test may alter the paths of one item without touching the
  // next.
  static CharacterController::Item NewItem(const std::string& id) {
    return ItemConfigModelExtension::GetNuvoAssetDataById(Game().Get<ItemConfigModel>(), id);
  }

  /// Empty where nothing is worn.
  static std::string Worn(const CharacterController& doll, AssetCategoryType category) {
    const auto item = doll.GetDressupStatusRef(category);
    return item ? item->targetAssetId : "";
  }

  // Waits up to two seconds. A failed assertion leaves only this helper, and the calling test goes
  // on.
  void Settle(const CharacterController& doll) {
    ASSERT_TRUE(RunUntil([&] { return !doll.IsProcessCloth(); }, 2));
  }

  GameCharacterController& DressedGirl() {
    GameCharacterController& girl = *Girls().CreateMainCharacter(true);
    Settle(girl);
    return girl;
  }
};

}  // namespace nuvo
