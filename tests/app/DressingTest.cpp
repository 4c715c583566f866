/*
 * Dresses real dolls in the game's own items and checks what they wear, which meshes they hold and
 * what the outfit record keeps. A request loads its bundles over several frames, binds the meshes
 * to the doll's bones and then closes the change; another request made in the meantime can be
 * dropped. The tests therefore settle a doll between steps, except where the overlap is the point.
 * Loaded meshes appear in the item data that was passed in, which is why many tests hold on to
 * their own item.
 */
#include "characters/assets/ItemAssetSignals.h"
#include "characters/design/DesignCommands.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "engine/render/MeshRenderer.h"
#include "tests/app/DollTest.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;
using testing::Contains;

const std::string kDress = "dressup_dress_item_002_1", kTop = "dressup_top_item_002_1";
const std::string kDefaultTop = "dressup_top_item_001_1", kDefaultBottom = "dressup_bottom_item_001_1";

TEST_F(DollTest, EveryItemWithAMeshGoesOnWithAllItsBonesAndItsIcons) {
  CharacterController &girl = DressedGirl(),
                      &boy =
                          *Game().Get<GameBoyPlayerDressController>().CreateMainCharacter(GameBoyCharaterTypes::Jock);
  int swept = 0;
  for (const ItemConfigData& row : Game().Get<ItemConfigModel>().GetAllItems()) {
    const auto item = ParseEnum<AssetCategoryType>(row.category) ? NewItem(row.id) : nullptr;
    // Rows of categories that are not part of the enum, and items without a mesh, have nothing to
    // bind.
    if (!item || item->targetSMRPaths.empty()) continue;
    SCOPED_TRACE(row.id);
    // Items for boys are told by the word "Boy" in their category and go on the boy, whose
    // skeleton they have to fit.
    CharacterController& doll = row.category.find("Boy") == std::string::npos ? girl : boy;
    Game().Get<RequestAssetIconSignal>().Dispatch(item);
    doll.RequestNewClothByDesign(item, true);
    Settle(doll);
    EXPECT_THAT(item->targetIcons, testing::Each(testing::NotNull()));
    for (const Ref<SkinnedMeshRenderer>& mesh : item->targetSMRs) {
      ASSERT_TRUE(mesh && mesh->GetNode().IsActive());
      EXPECT_FALSE(mesh->materials.empty());
      // Skin weights point to bones by index, so each place in the list must hold the node that
      // the mesh names there. A missing or swapped bone would bend the wrong part.
      for (size_t bone = 0; bone < mesh->bones.size(); ++bone)
        EXPECT_EQ(mesh->bones[bone]->name, mesh->mesh->boneNames[bone]);
    }
    ++swept;
  }
  // Keeps the sweep from passing because nearly every row was skipped.
  EXPECT_GT(swept, 150);
  RunFrames();
  EXPECT_EQ(Girls().GetNode().ChildCount(), 0) << "meshes were left behind";
}

TEST_F(DollTest, ADressAndSeparatesReplaceEachOther) {
  GameCharacterController& girl = DressedGirl();
  // Settles her before reading, so each expectation sees a finished change and the next request is
  // not dropped.
  const auto outfit = [&] {
    Settle(girl);
    return std::array{Worn(girl, Dressup_Dress), Worn(girl, Dressup_Top), Worn(girl, Dressup_Bottom)};
  };
  girl.RequestNewClothByClothAssetData(kDress, false);
  girl.RequestNewClothByClothAssetData(kTop, false);
  EXPECT_THAT(outfit(), testing::ElementsAre(kDress, "", "")) << "a request during a change is dropped";
  EXPECT_EQ(girl.GetDressScore(), 160);
  // A top takes the dress off and leaves her legs bare, so the default bottom comes with it.
  girl.RequestNewClothByClothAssetData(kTop, false);
  EXPECT_THAT(outfit(), testing::ElementsAre("", kTop, kDefaultBottom));
  girl.RemoveClothByClothAssetData(kTop, false);
  EXPECT_THAT(outfit(), testing::ElementsAre("", kDefaultTop, kDefaultBottom));
  // Taking off the default top only brings it back, as nothing else could fill its place.
  girl.RemoveClothByClothAssetData(kDefaultTop, false);
  EXPECT_THAT(outfit(), testing::ElementsAre("", kDefaultTop, kDefaultBottom));
  girl.RequestNewClothByClothAssetData(kDress, false);
  Settle(girl);
  // The dress covered both places, so both defaults return.
  girl.RemoveClothByClothAssetData(kDress, false);
  EXPECT_THAT(outfit(), testing::ElementsAre("", kDefaultTop, kDefaultBottom));
}

TEST_F(DollTest, APutOnThatComesAsAChangeClosesStartsTheNext) {
  GameCharacterController& girl = DressedGirl();
  girl.RequestNewClothByDesign(kTop, false);
  // Waits for the top to be worn instead of settling her, so the dress is asked for at the first
  // sight of the top, while that change may still be closing. Such a request must not be lost.
  ASSERT_TRUE(RunUntil([&] { return Worn(girl, Dressup_Top) == kTop; }));
  girl.RequestNewClothByDesign(kDress, false);
  ASSERT_TRUE(RunUntil([&] { return girl.IsAllClothReady(); }));
  EXPECT_EQ(Worn(girl, Dressup_Dress), kDress);
}

TEST_F(DollTest, AnUndressedGirlIsNotSavedAndADamagedOutfitIsMadeWhole) {
  Record().SetCharacterRecord(GameCharacterTypes::Ada, {"no_such_item", kDress});
  GameCharacterController& girl = *Girls().CreateMainCharacter(true);
  // Saved before any of her items has loaded. Writing what she wears at this moment would wipe the
  // dress from the record.
  girl.SaveClothRecord();
  EXPECT_THAT(Record().GetCharacterRecordData().GetRecordClothesList(), Contains(kDress));

  Settle(girl);
  EXPECT_EQ(Worn(girl, Dressup_Dress), kDress);
  EXPECT_EQ(Worn(girl, Dressup_Top), "");
  // The record named none of these, so they have been filled in, while the unknown id was passed
  // over. The top stays empty because the dress covers it.
  for (const AssetCategoryType necessary : {Basic_Body, Basic_Head, HairSalon_Hair, Dressup_Shoes})
    EXPECT_NE(Worn(girl, necessary), "");
  EXPECT_EQ(Record().GetCharacterRecordData().GetRecordClothesList().back(), "nail_nail_item_005");
}

TEST_F(DollTest, EverySaveOfHerOutfitKeepsTheRingAndForgetsTheManicure) {
  const std::string arriving = "hairsalon_hair_item_003_1", washed = "hairsalon_hair_item_001_1";
  GameCharacterController& girl = DressedGirl();
  for (const std::string& id : {std::string("nail_nail_item_013"), std::string("nail_ring_item_001"), washed}) {
    girl.RequestNewClothByDesign(id, false);
    Settle(girl);
  }
  // Makes sure that the manicure is really on her, so that its absence from the record below comes
  // from the saving.
  ASSERT_EQ(Worn(girl, Nail_Nail_3), "nail_nail_item_013");
  struct Save {
    const char* by;
    std::function<void()> save;
    std::string hair;
  };
  // She wears the washed hair throughout. The salon's save swaps it in the record for the arriving
  // one, so the two saves must differ in hair and agree on the ring and nails.
  const Save saves[] = {
      {"a change", [&] { girl.SaveClothRecord(); }, washed},
      {"the salon", [&] { EXPECT_TRUE(girl.SaveHairRecord(washed, arriving)); }, arriving},
  };
  for (const Save& each : saves) {
    SCOPED_TRACE(each.by);
    each.save();
    const std::vector<std::string> saved = Record().GetCharacterRecordData().GetRecordClothesList();
    EXPECT_THAT(saved, Contains("nail_ring_item_001"));
    EXPECT_THAT(saved, Contains(each.hair));
    EXPECT_THAT(saved, testing::Not(Contains("nail_nail_item_013")));
    // The range below starts five from the end, which a shorter list would not have.
    ASSERT_GE(saved.size(), 5);
    EXPECT_THAT(std::vector(saved.end() - 5, saved.end()),
                testing::ElementsAre("nail_nail_item_001", "nail_nail_item_002", "nail_nail_item_003",
                                     "nail_nail_item_004", "nail_nail_item_005"));
  }
}

TEST_F(DollTest, AFailedOrStrayBundleIsSkippedAndNeverTakesTheWornMesh) {
  GameCharacterController& girl = DressedGirl();
  const auto stray = NewItem(kTop);
  // The path now climbs out of the items' folder. The load is refused with one error and the mesh
  // stays empty, yet the change still closes, so she can settle.
  stray->targetSMRPaths[0] = "../models/" + stray->targetSMRPaths[0];
  girl.RequestNewClothByDesign(stray, false);
  Settle(girl);
  EXPECT_EQ(TakeErrors("outside the items' folder"), 1);
  EXPECT_FALSE(stray->targetSMRs[0]);

  // The same item with its proper path goes on afterwards: the failure has not left her stuck in a
  // change.
  const auto sound = NewItem(kTop);
  girl.RequestNewClothByDesign(sound, false);
  Settle(girl);
  EXPECT_TRUE(sound->targetSMRs[0]);
}

TEST_F(DollTest, MaterialsBeyondTheItemsSlotsAreKept) {
  GameCharacterController& girl = DressedGirl();
  const auto whole = NewItem(kDress), crowded = NewItem(kDress);
  girl.RequestNewClothByDesign(whole, false);
  Settle(girl);
  const size_t materials = whole->targetMats.size();
  ASSERT_GE(materials, 2) << "the base layer is a material of its own";
  // Leaves one slot for at least two materials. With a dress of two, the second has no slot, and
  // the list must still grow back to two.
  crowded->targetMatPaths.resize(1);
  girl.RequestNewClothByDesign(crowded, false);
  Settle(girl);
  EXPECT_EQ(crowded->targetMats.size(), materials);
  EXPECT_EQ(crowded->targetSMRs[0]->materials.size(), materials);
}

TEST_F(DollTest, TwoDollsAskingForOneItemAtOnceEachGetTheirOwnCopy) {
  GameCharacterController& girl = DressedGirl();
  CharacterController& guest = *Girls().CreateNewCharaterTrans("Guest");
  const auto hers = NewItem(kTop), theirs = NewItem(kTop);
  // Both ask before either has settled, so the loads overlap. If they shared one copy, the second
  // doll would take the mesh from the first.
  girl.RequestNewClothByDesign(hers, false);
  guest.RequestNewClothByDesign(theirs, false);
  Settle(girl);
  Settle(guest);
  ASSERT_TRUE(hers->targetSMRs[0] && theirs->targetSMRs[0]);
  EXPECT_NE(hers->targetSMRs[0], theirs->targetSMRs[0]);
  EXPECT_EQ(theirs->targetSMRs[0]->GetNode().Parent().Get(), &guest.GetNode());
}

TEST_F(DollTest, ARecolourKeepsTheBoundMesh) {
  GameCharacterController& girl = DressedGirl();
  // Held from before the change: the reference is still set at the end only if the recolour kept
  // this mesh and did not load another.
  const Ref<SkinnedMeshRenderer> hair = girl.GetDressupStatusRef(HairSalon_Hair)->targetSMRs[0];
  // Set before the request, as the colour is taken from the record when the hair goes on. The four
  // parts are red, green, blue and alpha.
  Record().GirlHairColor = "1,0.5,0.25,1";
  girl.RequestNewClothByClothAssetData("hairsalon_hair_item_003_2", false);
  Settle(girl);
  ASSERT_TRUE(hair);
  EXPECT_EQ(hair->SharedMaterial()->GetColor("_Discolor"), Color(1, 0.5f, 0.25f, 1));
}

TEST_F(DollTest, ADollRemovedWhileItsItemsLoadLeavesNothing) {
  Girls().CreateNewCharaterTrans("Guest")->RandomCharacterDress(false);
  // Removed before a single frame has run, so her items are still on their way. The frames that
  // follow give late meshes the chance to turn up.
  Girls().RemoveCharacterController("Guest");
  RunFrames(5);
  EXPECT_EQ(Girls().GetNode().ChildCount(), 0);
}

TEST_F(DollTest, AMorphChangesOnlyItsOwnPart) {
  GameCharacterController& girl = DressedGirl();
  Game().Get<GameMegaMorphSignal>().Dispatch(girl, RoleMegaTypes::Body, 0, 50);
  // The body has no such morph, which is reported once. The loop below makes sure that no other
  // mesh took the value of 50 at the same index.
  EXPECT_EQ(TakeErrors("can't find"), 1);
  for (const auto& mesh : girl.GetNode().GetAllInChildren<SkinnedMeshRenderer>()) EXPECT_EQ(mesh->MorphPercent(0), 0);
  Game().Get<GameDesignFaceliftSignal>().Dispatch(GameCharacterTypes::Kelly, girl);
  EXPECT_EQ(girl.GetDressupStatusRef(Basic_Head)->targetSMRs[0]->MorphPercent(1), 100);
}

}  // namespace
}  // namespace nuvo
