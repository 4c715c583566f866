#include "data/database/Sqlite.h"
#include "engine/platform/Folders.h"
#include "engine/render/MeshRenderer.h"
#include "tests/app/DollTest.h"
#include "tests/support/FakeGameServer.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

const std::string kBody = "model_basic_001_girl_body_001", kDress = "dressup_dress_item_00";

Json ShippedItem(std::string_view id) {
  return ParseJson(Sqlite(StreamingAssetsFolder() / "DB/game.db", Sqlite::Mode::ReadOnly)
                       .QueryText("SELECT item_config_data FROM item_config WHERE item_config_id=?", {id}));
}

/// Starts itself, on data that outlives a start.
class NextStartTest : public DollTest {
 protected:
  void SetUp() override {}

  /// Her saved clothes, once each item that has meshes is seen drawn with all of them.
  static std::vector<std::string> WholeIn(const GameCharacterController& girl) {
    for (const auto& [category, item] : girl.GetDressupStatusDic())
      for (size_t slot = 0; slot < item->targetSMRPaths.size(); ++slot)
        EXPECT_TRUE(item->targetSMRs.at(slot)) << item->targetAssetId << " has no mesh " << slot;
    EXPECT_NE(Worn(girl, Basic_Body), "");
    return Record().GetCharacterRecordData().GetRecordClothesList();
  }

  TemporaryFolder data_;
};

// Item rows from a server that the dolls could not use cost her nothing: the next start without the server shows her
// whole, in the clothes she wore.
TEST_F(NextStartTest, RowsThatTheDollsCannotUseLeaveHerDressedAsSheWas) {
  const std::function<void(Json&)> bodies[] = {
      [](Json& body) { body["properties"] = Json::array(); },
      [](Json& body) { body["assets"] = {{{"id", "Model"}, {"value", "basics/missing.glb"}}}; },
      [](Json& body) { body["assets"][0]["value"] = "basics/missing.model.glb"; },
  };
  for (const auto& breakBody : bodies) {
    const Profile profile(data_.Path() / std::to_string(&breakBody - bodies));
    Json rows = Json::array({ShippedItem(kBody)});
    breakBody(rows[0]);
    for (const char* dress : {"2_1", "5_1", "6_1"}) {
      rows.push_back(ShippedItem(kDress + dress));
      rows.back()["assets"][0]["value"] = "dresses/missing.model.glb";
    }
    FakeGameServer server;
    server.On("/players/77", {.body = JsonText(Json{{"gameData", {{"item_config", rows}}}})});
    Override("Config/connection.json", JsonText(server.ConnectionDocument()));
    Start();
    GameCharacterController& girl = DressedGirl();
    girl.RequestNewClothByClothAssetData(kDress + "2_1", false);
    Settle(girl);
    const std::vector<std::string> worn = WholeIn(girl);
    ASSERT_THAT(worn, testing::Contains(kDress + "2_1"));

    RestartEngine();
    Start();
    EXPECT_EQ(WholeIn(DressedGirl()), worn);
    // The run ends before its data does.
    RestartEngine();
  }
}

}  // namespace
}  // namespace nuvo
