/*
 * Plays the hair salon station by station and checks which hair the doll wears, what is saved and
 * how often she is paid. ArriveWith dresses her and enters, Finish reports a station done and
 * waits for the next, and Leave goes to the map, where the outcome for her hair is read. Most
 * steps are driven by dispatching the signals that the tools would send, and a few by real presses
 * and strokes. The payments counter is shared by the whole test, so the expected numbers include
 * the stations passed on the way.
 */
#include <filesystem>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/ui/Image.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/salon/GameHairSalonSceneManager.h"
#include "minigames/beauty/salon/GameSalonBacteriaVombItemView.h"
#include "minigames/beauty/salon/GameSalonDyeChangeNextItemView.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using enum GameSalonItemId;

class SalonTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
    Get<GenerateStarSingal>().Listen(nullptr, [this](int, int) { ++payments; });
  }

  void ArriveWith(const std::string& hairId) {
    // The style goes on before the scene is entered, and the second after it lets the change
    // settle, because the salon swaps her hair on arrival.
    Girl().RequestNewClothByDesign(hairId, false);
    RunSeconds(1);
    GoTo(GameSceneId::HairSalon);
    RunSeconds(3);
  }
  void Leave() {
    GoTo(GameSceneId::Map);
    RunSeconds(1);
  }

  static GameCharacterController& Girl() { return *Get<GamePlayerDressController>().mCharacterController; }
  static std::string Hair() { return Girl().GetDressupStatusRef(AssetCategoryType::HairSalon_Hair)->targetAssetId; }
  static GameHairSalonSceneManager& Salon() { return *Node::FindComponent<GameHairSalonSceneManager>(); }
  static bool IsShown(std::string_view station) {
    return Node::Find("ToolArea/Slider/" + std::string(station)) != nullptr;
  }
  // Taken from the clip itself, so the tests that time the reaction follow when its length
  // changes.
  static float ReactionSeconds() {
    return Node::Find("MainCharacter")->Get<NVCharacterAnimation>()->GetClipLength(Get<GameData>().CA_Salon_Mirror);
  }

  /// Reports the current station done, and waits until the next one is up.
  void Finish() {
    // Read before the dispatch, as the wait below looks for an index that differs from it. It also
    // waits out the slide, so that the next step meets a station at rest.
    const int station = Salon().CurrentIndex();
    Get<PayItemAnimationSignal>().Dispatch(true);
    ASSERT_TRUE(RunUntil([&] { return Salon().CurrentIndex() != station && !Salon().IsMoving(); }, 10));
  }
  // Leaves the given station current and not yet done, and does nothing if it is already reached.
  // Up to the dye that makes four payments.
  void FinishUpTo(GameSalonItemId station) {
    while (Salon().CurrentIndex() < int(station)) Finish();
  }

  int payments = 0;
};

TEST_F(SalonTest, LeavingUnstyledPutsBackAndKeepsTheStyleSheCameWith) {
  for (const std::string arrival :
       {"hairsalon_hair_item_005_1", "hairsalon_hair_item_008_1", "hairsalon_hair_item_010_1"}) {
    ArriveWith(arrival);
    EXPECT_EQ(Hair(), "hairsalon_hair_item_messyhair_001");
    Finish();
    EXPECT_EQ(Hair(), "hairsalon_hair_item_001_1") << "washed";
    // What she wears and what is saved differ during the visit: the messy and the washed hair are
    // only shown, while the record keeps the style she came with.
    EXPECT_NE(Get<GameRecordStateModel>().GetCharacterRecordData().clothesContentString.find(arrival),
              std::string::npos)
        << "still saved";
    Leave();
    EXPECT_EQ(Hair(), arrival);
  }
}

TEST_F(SalonTest, TheCombedPlainStyleIsTheOneSheLeavesWith) {
  ArriveWith("hairsalon_hair_item_005_1");
  Get<ChangeHairTypeSignal>().Dispatch(HairType::Default);
  RunSeconds(1);
  EXPECT_EQ(Salon().RememberedHairType(), HairType::Default);
  Leave();
  // The washed hair has this same id, so the proof that her choice counted is that the style she
  // arrived with, 005_1, does not return.
  EXPECT_EQ(Hair(), "hairsalon_hair_item_001_1");
}

TEST_F(SalonTest, TheCombButtonDuringTheDyeReactionMovesOnceAndNeverPastTheComb) {
  ArriveWith("hairsalon_hair_item_003_1");
  FinishUpTo(Dye);
  Get<PayItemAnimationSignal>().Dispatch(true);
  // The comb's button, just before the reaction would move on by itself.
  RunSeconds(ReactionSeconds() - 0.1);
  // Two moves now compete, the button's and the reaction's own 0.1 s later. If both went through,
  // the salon would run past the comb.
  Get<ChangeNextItemSignal>().Dispatch();
  RunSeconds(3);
  EXPECT_EQ(Salon().CurrentIndex(), int(Comb));
  EXPECT_TRUE(IsShown("Comb"));
  EXPECT_FALSE(IsShown("Dye"));
  Get<ChangeNextItemSignal>().Dispatch();
  RunSeconds(2);
  EXPECT_EQ(Salon().CurrentIndex(), int(Comb)) << "with the dye done, the comb is the end";
  // Four stations before the dye and the dye itself. Moving to the comb pays nothing.
  EXPECT_EQ(payments, 5);
}

TEST_F(SalonTest, AClosingBugPanelIgnoresTheCloseButtonAndTheBackKey) {
  ArriveWith("hairsalon_hair_item_003_1");
  FinishUpTo(Bacteria_comb);
  RunSeconds(1);
  Press(MiddleOf("BacteriaCombTool"));
  Move(MiddleOf("HairHit") - MiddleOf("BacteriaCombTool"), 10);
  // Even strokes go right and odd ones left, so the comb sweeps to and fro over the hair and ends
  // where it began.
  for (int stroke = 0; stroke < 8; ++stroke) Move({stroke % 2 ? -60.f : 60.f, 0}, 10);
  Release();
  ASSERT_TRUE(RunUntilShown("Bug4"));
  RunSeconds(1);
  for (const char* bug : {"Bug1", "Bug2", "Bug3", "Bug4"}) Tap(bug);
  // Three stations came before, and the bugs make the fourth payment.
  EXPECT_EQ(payments, 4);

  Get<CloseBactrtiaPanleSignal>().Dispatch();
  RunSeconds(0.1);
  // The second close comes 0.1 s after the first, while the panel is still going. It must neither
  // pay again nor move on a second time, so the dye is next and the payments stay at 4.
  Get<CloseBactrtiaPanleSignal>().Dispatch();
  const auto comb = Node::Find("BacteriaCombTool")->Get<GameSalonBacteriaVombItemView>();
  EXPECT_FALSE(comb->isCanDrag) << "the comb stays put once its bugs are gone";
  EXPECT_FALSE(Node::Find("HairHit"));
  ASSERT_TRUE(RunUntil([] { return Salon().CurrentIndex() == int(Dye) && !Salon().IsMoving(); }, 10));
  EXPECT_EQ(payments, 4);
}

TEST_F(SalonTest, ADyeWithoutAHairMaterialDyesNothing) {
  ArriveWith("hairsalon_hair_item_003_1");
  FinishUpTo(Dye);
  RunSeconds(1);
  // Takes away what the dye would colour, while the tool and the hit area go on working. The
  // strokes below are therefore real ones that must change no colour, pay nothing and leave the
  // station where it is.
  Girl().GetDressupStatusRef(AssetCategoryType::HairSalon_Hair)->targetMats.clear();
  const std::string saved = *Get<GameRecordStateModel>().GirlHairColor;
  Press(MiddleOf("DyePink"));
  Move(MiddleOf("HairHit") - MiddleOf("DyePink"), 10);
  for (int stroke = 0; stroke < 6; ++stroke) Move({stroke % 2 ? -60.f : 60.f, 0}, 10);
  Release();
  RunSeconds(1);
  EXPECT_EQ(*Get<GameRecordStateModel>().GirlHairColor, saved);
  EXPECT_EQ(payments, 4);
  EXPECT_EQ(Salon().CurrentIndex(), int(Dye));
}

TEST_F(SalonTest, TheCombBeforeTheDyeLeadsBackToTheDyeAndNoStationPaysTwice) {
  ArriveWith("hairsalon_hair_item_003_1");
  FinishUpTo(Dye);
  Tap("CombButton");
  ASSERT_TRUE(RunUntil([] { return Salon().CurrentIndex() == int(Comb) && !Salon().IsMoving(); }, 5));
  // As the comb reports its stroke.
  Get<ChangeHairTypeSignal>().Dispatch(HairType::Hair_05);
  // Sent with false, unlike in Finish, and the move is then asked for by the signal on the next
  // line. As the dye is still open, that move leads back to it.
  Get<PayItemAnimationSignal>().Dispatch(false);
  Get<ChangeNextItemSignal>().Dispatch();
  ASSERT_TRUE(RunUntil([] { return Salon().CurrentIndex() == int(Dye) && !Salon().IsMoving(); }, 5));
  EXPECT_TRUE(Node::Find("DyeButton")->Get<GameSalonDyeChangeNextItemView>()->IsSelected());
  EXPECT_EQ(payments, 5);

  Get<PayItemAnimationSignal>().Dispatch(true);
  RunSeconds(ReactionSeconds() + 1);
  EXPECT_EQ(Salon().CurrentIndex(), int(Dye)) << "with the comb done, the dye stays";
  EXPECT_EQ(payments, 6);
  // The dye is reported done a second time. Its payment was the sixth, after four stations and the
  // comb, and there must be no seventh.
  Get<PayItemAnimationSignal>().Dispatch(true);
  RunSeconds(ReactionSeconds() + 1);
  EXPECT_EQ(payments, 6);
}

TEST_F(SalonTest, OnlyLeavingAfterTheCombTakesHerPortrait) {
  const std::filesystem::path portrait =
      GamePluginManager::GetTexturePersistentDataPath(GamePluginManager::characterAvatarImagePath);
  ArriveWith("hairsalon_hair_item_003_1");
  FinishUpTo(Comb);
  // She reached the comb but did not use it, so no picture may be written. This first visit also
  // shows that the file was not there beforehand.
  Leave();
  EXPECT_FALSE(std::filesystem::exists(portrait));

  GoTo(GameSceneId::HairSalon);
  RunSeconds(3);
  FinishUpTo(Comb);
  Get<ChangeHairTypeSignal>().Dispatch(HairType::Horsetail);
  Get<PayItemAnimationSignal>().Dispatch(false);
  RunSeconds(1);
  // Now a style was combed: it replaces the one she came with, both on her and in the record, and
  // the portrait is written.
  Leave();
  EXPECT_TRUE(std::filesystem::exists(portrait));
  EXPECT_EQ(Hair(), "hairsalon_hair_item_009_1");
  EXPECT_NE(Get<GameRecordStateModel>().GetCharacterRecordData().clothesContentString.find("hairsalon_hair_item_009_1"),
            std::string::npos);
}

}  // namespace
}  // namespace nuvo
