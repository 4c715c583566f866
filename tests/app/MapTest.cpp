/*
 * Plays the map scene in the booted game: dragging the town, tapping buildings and header buttons,
 * stars flying to their counter, ranks, phone calls and an older kind of map. A test first sets
 * the record or GameData that the map is to start from, then loads the scene and acts mostly
 * through the mouse. Load returns when the scene change is over, which may be before the town
 * answers the player; EnterMap also waits for isCanDrag. That flag is used throughout as the sign
 * that the map is the player's, and popups, calls and departures take it away. OlderMapTest runs
 * on the same fixture with another scene manager put into the map's file.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/map/MapStars.h"
#include "game/map/Ranking.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/LoadLevelButtons.h"
#include "presentation/sound/SoundManager.h"
#include "publishing/rateus/RateUsSignals.h"
#include "tests/app/BootTest.h"
#include "tests/support/WithMouse.h"

namespace nuvo {
namespace {

using namespace testing;

class MapTest : public WithMouse<BootTest> {
 protected:
  /// On the cover page, as a player who has been through the tutorial.
  void SetUp() override {
    // Written before Boot, so that the start already finds it saved.
    Service<Preferences>().SetInt("GameAgeGateAgeKey", 6);
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "CoverPage"; }));
    Record().flowStatus = FlowStatus::None;
  }

  static GameRecordStateModel& Record() { return Game().Get<GameRecordStateModel>(); }
  static GameData& Data() { return Game().Get<GameData>(); }
  static GameMainController& Controller() { return Game().Get<GameMainController>(); }
  static std::string TextOf(std::string_view path) { return Node::Find(path)->Get<Label>()->text; }

  void Load(GameSceneId scene) {
    // Cleared by hand, since a true left over from the last visit would end EnterMap's wait before
    // the town is ready.
    Controller().isCanDrag = false;
    Game().Get<GameLoadLevelSignal>().Dispatch(scene);
    ASSERT_TRUE(RunUntil([] { return Controller().SceneTranstionFinished; }));
  }
  void EnterMap() {
    Load(GameSceneId::Map);
    ASSERT_TRUE(RunUntil([] { return Controller().isCanDrag; }));
    RunFrames(2);
  }
  void TapWhenShown(std::string_view path) {
    ASSERT_TRUE(RunUntil([&] { return Node::Find(path) != nullptr; }, 5)) << path;
    // Finding the node only shows that it exists; the pause gives its entrance time to end, so
    // that the tap meets it at rest.
    RunSeconds(0.6);
    Tap(path);
  }
};

TEST_F(MapTest, LeavingTheCoverPageEarlyLeavesTheGirlShownAndInPlace) {
  // The first round leaves the cover page one frame after it is reached, the second in the very
  // frame in which Load has brought it back.
  for (const int frames : {1, 0}) {
    RunFrames(frames);
    EnterMap();
    const GamePlayerDressController& dolls = Game().Get<GamePlayerDressController>();
    EXPECT_TRUE(dolls.mCharacterTrans->IsActive());
    EXPECT_EQ(dolls.mCharacterTrans->Position(), Vec3(0));
    EXPECT_FALSE(Node::Find("BoyCharacter_Parent"));
    Load(GameSceneId::CoverPage);
  }
  EXPECT_TRUE(RunUntil([] { return !Node::Find("FakeBg"); }));
}

TEST_F(MapTest, TheTownFollowsTheMouseAndNeverShowsItsEdge) {
  EnterMap();
  const Vec2 start = MiddleOf("Town/Dress");
  Press(start);
  Move({-20, 0});
  // Measured after the first 20 pixels, which only begin the drag; from here on the town must
  // follow the mouse pixel for pixel.
  const float grabbed = MiddleOf("Town/Dress").x;
  Move({-300, 0}, 30);
  EXPECT_NEAR(MiddleOf("Town/Dress").x, grabbed - 300, 1);
  // The moves add up to -20 - 300 + 600 = 280 pixels to the right of the start, but the town stops
  // at its edge, which is where it began.
  Move({600, 0}, 10);
  Release();
  EXPECT_NEAR(MiddleOf("Town/Dress").x, start.x, 1);
  EXPECT_TRUE(Controller().isCanDrag) << "a drag that begins on a building is no tap";
  EXPECT_EQ(Node::Find("Town/Dress")->LocalScale(), Vec3(1));

  Screen::Resize({1792, 768});
  RunFrames(2);
  EXPECT_NEAR(ScreenRectOf(*Node::Find("Town"))->x, 0, 1);
}

TEST_F(MapTest, TheTownGoesAsFarForTheSameMoveAtAnyFrameStep) {
  EnterMap();
  for (const double step : {Engine::kFrameSeconds, 0.05, 0.25}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    // Taken anew for each step, since the town stays where the last drag left it.
    const float before = MiddleOf("Town/Dress").x;
    Press(MiddleOf("Town/Dress"));
    // The first frame's move is the whole of what tells a drag from a tap.
    Move({-90, 0}, 3);
    RunFrames();
    Release();
    EXPECT_NEAR(MiddleOf("Town/Dress").x, before - 90, 1);
  }
}

TEST_F(MapTest, TheSpaFoamDriftsOnTheTubWhereverTheTownIsDragged) {
  EnterMap();
  const Ref<Node> foam = Node::Find("Town/Spa/Foam"), spa = Node::Find("Town/Spa");
  MeshRenderer& renderer = *foam->Get<MeshRenderer>();
  ASSERT_TRUE(renderer.mesh);
  const Material& material = *renderer.SharedMaterial();
  EXPECT_TRUE(material.GetTexture("_MainTex")->repeats) << "its picture would smear where it ends";
  const float before = material.GetFloat("_OffsetU");
  RunSeconds(1);
  // The offset falls by 0.2 a second and wraps at 1. Adding 1 before the remainder covers both
  // cases: 0.5 to 0.3 gives 1.2 and so 0.2, and 0.1 to 0.9 gives 0.2 directly.
  EXPECT_NEAR(std::fmod(before - renderer.SharedMaterial()->GetFloat("_OffsetU") + 1, 1), 0.2, 0.01);

  // The foam is a mesh in the canvas, so its place on the screen comes from its world bounds seen
  // through the canvas's view. Screen heights grow upward here, which is why lying above the house
  // means a larger y.
  const auto foamRect = [&] { return Canvas::Of(*foam)->ScreenView().Cover(renderer.WorldBounds()); };
  const PixelRect start = foamRect();
  const Rect spaStart = *ScreenRectOf(*spa);
  EXPECT_GT(float(start.width), spaStart.width / 2) << "along the tub";
  EXPECT_NEAR(start.x + start.width / 2.f, spaStart.Center().x, 2);
  EXPECT_GT(float(start.y), spaStart.Center().y) << "on the tub, above the house";
  EXPECT_LT(float(start.y + start.height), spaStart.y + spaStart.height);

  Drag(MiddleOf("Town/Dress"), {-200, 0}, 20);
  const float moved = ScreenRectOf(*spa)->x - spaStart.x;
  EXPECT_LT(moved, -150);
  EXPECT_NEAR(float(foamRect().x - start.x), moved, 1.5);
  EXPECT_EQ(foamRect().y, start.y);
}

TEST_F(MapTest, NoBuildingReachesUnderTheHeaderOrTheCornerButtonsAtAnyShape) {
  EnterMap();
  // The comparisons are strict, so rectangles that only touch do not overlap: one that ends at x =
  // 100 and one that begins there are clear of each other.
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  const auto across = [](const Rect& a, const Rect& b) { return a.y < b.y + b.height && b.y < a.y + a.height; };
  // From 4:3 to wider than 2:1. Each shape is looked at eight times, 0.15 seconds apart, which
  // covers 1.2 seconds of the hopping.
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1366, 768), Vec2(2560, 1080)}) {
    Screen::Resize(size);
    // The buildings hop: look at several moments of it.
    for (int moment = 0; moment < 8; ++moment) {
      RunSeconds(0.15);
      std::vector<std::pair<std::string, Rect>> header, pictures, badges;
      for (const Ref<Node>& part : Node::Find("Canvas/Header")->Children())
        if (part->IsActive()) header.emplace_back(part->name, *ScreenRectOf(*part));
      for (const Ref<Node>& building : Node::Find("Canvas/Town")->Children()) {
        // Children of the town without this view are not buildings. The count below keeps the
        // loops from passing on lists that are empty or too short.
        if (!building->Get<GameLoadLevelMapButtonView>()) continue;
        pictures.emplace_back(building->name, *ScreenRectOf(*building->FindChild("Picture")));
        badges.emplace_back(building->name, *ScreenRectOf(*building->FindChild("Badge")));
      }
      ASSERT_EQ(pictures.size(), 13u);
      // The town slides sideways only, so a building must keep clear of the header's and the corners' heights.
      for (const auto& [part, partRect] : header)
        for (const auto& group : {pictures, badges})
          for (const auto& [building, rect] : group)
            EXPECT_FALSE(across(rect, partRect)) << building << " and " << part << " at " << size.x << "x" << size.y;
      // A badge under another building's picture would take that building's tap.
      for (const auto& [building, badge] : badges)
        for (const auto& [other, picture] : pictures)
          EXPECT_TRUE(building == other || !overlaps(badge, picture)) << building << " under " << other;
    }
  }
}

TEST_F(MapTest, ABuildingsWholePictureTakesItsTap) {
  EnterMap();
  // The show's picture is wider than the building's own rectangle: its corner leads there too.
  const Rect picture = *ScreenRectOf(*Node::Find("Town/Show/Picture"));
  const Rect own = *ScreenRectOf(*Node::Find("Town/Show"));
  // The picture must stick out by more than 10 pixels, so that a press 5 pixels inside it surely
  // misses the building's own rectangle.
  ASSERT_LT(picture.x, own.x - 10);
  // A drag of no length is a tap at a chosen point, where Tap would take the middle of the node.
  Drag({picture.x + 5, picture.Center().y}, Vec2(0), 0);
  EXPECT_TRUE(RunUntil([] { return Data().currentSceneId == GameSceneId::Show; }, 3));
}

TEST_F(MapTest, NeitherTheHeaderNorABuildingAnswersAPressMadeBeforeTheTownIsThePlayers) {
  Load(GameSceneId::Map);
  ASSERT_FALSE(Controller().isCanDrag) << "the town is still sliding in";
  for (const char* button : {"Header/Back", "Header/Ranking"}) {
    Node& node = *Node::Find(button);
    // An answered press shows as a larger scale, as the back button does further down, so an
    // unchanged scale means that the press was ignored.
    const Vec3 rest = node.LocalScale();
    Press(MiddleOf(button));
    RunFrames(3);
    EXPECT_EQ(node.LocalScale(), rest) << button << " shows a press that the map does not answer";
    Release();
  }
  // Nor does a building pressed as the town slides, though the finger is lifted once the town is hers.
  Press(MiddleOf("Town/Dress"));
  // The button is held down across the moment in which the map becomes the player's. What counts
  // is when the press began, so the release leads nowhere.
  ASSERT_TRUE(RunUntil([] { return Controller().isCanDrag; }));
  Release();
  RunFrames(2);
  EXPECT_EQ(Data().currentSceneId, GameSceneId::Map);

  RunFrames();
  Node& back = *Node::Find("Header/Back");
  const Vec3 rest = back.LocalScale();
  Press(MiddleOf("Header/Back"));
  EXPECT_GT(back.LocalScale().x, rest.x);
  Release();
  EXPECT_EQ(back.LocalScale(), rest);
  EXPECT_TRUE(RunUntil([] { return Data().currentSceneId == GameSceneId::CoverPage; }, 3));
}

TEST_F(MapTest, ASloppyTapOnTheHeaderLeavesTheBuildingsWorking) {
  EnterMap();
  for (const auto [button, close] : {std::pair("Header/Ranking", "Panel/Close"), {"Header/Phone", "Note/Close"}}) {
    // Moving 30 pixels during the press must still open the popup, or there would be no close
    // button to wait for.
    Drag(MiddleOf(button), {30, 0}, 10);
    TapWhenShown(close);
    RunSeconds(1);
    // Opening and closing the popup must leave the buildings touchable, whichever of the two it
    // was.
    EXPECT_TRUE(Node::Find("Town/Dress")->Get<SceneButtonView>()->allowTouch) << button;
  }
}

TEST_F(MapTest, StarsLandInTheCounterOnSchedule) {
  using enum GameSceneId;
  // Four places are listed, but two stars fly, and the later one in the list goes first: the Nail
  // star lands about one second after the load and the MakeUp star about two. The counter ends at
  // 3 of 3, and the list is used up.
  Data().sceneIdList = {MakeUp, Clinic, Nail, Nail};
  Load(Map);
  const float slideStart = Time::Now();
  std::vector<float> arrivals;
  Game().Get<MapStarFlyFinishSignal>().Listen(nullptr, [&] {
    const Vec2 counter = MiddleOf("Stars/Star");
    // The arrival is noted after this check, so an empty list means that the first star is landing
    // now.
    EXPECT_LT(glm::distance(MiddleOf(arrivals.empty() ? "NailStar" : "MakeUpStar"), counter), 40);
    arrivals.push_back(Time::Now() - slideStart);
  });
  RunSeconds(3);
  EXPECT_THAT(arrivals, ElementsAre(FloatNear(1, 0.1f), FloatNear(2, 0.1f)));
  EXPECT_EQ(TextOf("Stars/Text"), "3 / 3");
  EXPECT_THAT(Data().sceneIdList, IsEmpty());
}

TEST_F(MapTest, FansDecideTheRankAndARivalWinsATie) {
  struct Case {
    int fans, rank, place;
  };
  // The rank and the place in the list part on a tie. With 379 fans both are 6; with 380 the rank
  // is already 5, but the rival with as many stays ahead and she is sixth in the list; with 381
  // both are 5. Places count from 1, hence the - 1 below.
  for (const Case each : {Case{379, 6, 6}, {380, 5, 6}, {381, 5, 5}, {10700, 3, 4}, {48349, 2, 2}, {48351, 1, 1}}) {
    Record().fansValue = each.fans;
    Load(GameSceneId::Map);
    EXPECT_EQ(*Record().rankValue, each.rank) << each.fans;
    EXPECT_TRUE(MakeRanking(each.fans)[each.place - 1].isMy) << each.fans;
  }
}

TEST_F(MapTest, ANewRankRingsAndLeadsToTheRanking) {
  // Set before the load, because the map works out the rank as it comes up; this many fans put her
  // on the fourth line.
  Record().fansValue = 6000;
  Load(GameSceneId::Map);
  TapWhenShown("Invitation/Go");
  RunSeconds(0.6);
  EXPECT_TRUE(Node::Find("RankBackground(Clone)/Confetti"));
  EXPECT_EQ(TextOf("Line4/Name"), "Nuvo");
  EXPECT_TRUE(Node::Find("Line4/Marker")->Get<Image>()->IsEnabled());
  EXPECT_FALSE(Node::Find("Line5/Marker")->Get<Image>()->IsEnabled());

  Tap("Panel/Close");
  RunSeconds(1);
  // Closing must give back all the shared state that the ranking took, or the town would stay
  // locked with no popup on it.
  EXPECT_FALSE(Controller().isPopupShowing());
  EXPECT_FALSE(Data().isShowRankPar);
  EXPECT_TRUE(Controller().isCanDrag);
}

TEST_F(MapTest, TheNextCallStillCountsAsOpenWhenTheLastIsGone) {
  Record().flowStatus = FlowStatus::RankUp;
  Load(GameSceneId::Map);
  TapWhenShown("Invitation/Later");
  RunSeconds(1);
  EXPECT_THAT(TextOf("classcontenttext"), HasSubstr("What a day!"));
  // The first call is still going away when the second opens. If its end cleared the flags, the
  // town could be dragged under an open call.
  EXPECT_TRUE(Data().isHasPhone);
  EXPECT_FALSE(Controller().isCanDrag);

  Tap("Invitation/Close");
  RunSeconds(1);
  EXPECT_FALSE(Data().isHasPhone);
  EXPECT_TRUE(Controller().isCanDrag);
}

TEST_F(MapTest, TheDailyInvitationComesAfterThirtyQuietSeconds) {
  EnterMap();
  Tap("Header/Phone");
  // These 40 seconds pass with the note open and must not count. The thirty quiet seconds begin
  // when it closes, so there is no message after 29 and there is one after 31.
  RunSeconds(40);
  TapWhenShown("Note/Close");
  RunSeconds(29);
  EXPECT_FALSE(Data().hasMsg());
  RunSeconds(2);
  EXPECT_EQ(Data().CurMsg, PhoneMsgType::DailyInviation);
  EXPECT_TRUE(Node::Find("Phone/Tip"));

  Tap("Header/Phone");
  TapWhenShown("Invitation/Go");
  EXPECT_FALSE(Node::Find("Phone/Tip"));
  EXPECT_EQ(Data().entryType, EntryFromType::Phone);
  EXPECT_FALSE(Controller().isCanDrag);
}

TEST_F(MapTest, AForbiddenLayerTakesNoTapUntilItIsAllowedAgain) {
  EnterMap();
  Node::Find("Town/Dress")->Get<SceneButtonView>()->type = ButtonLayerType::UI;
  auto& forbid = Game().Get<ForbidButtonUITouchSignal>();
  forbid.Dispatch(ButtonLayerType::All);
  Tap("Town/Dress");
  // A tap that the building takes would clear isCanDrag as the departure begins, so true means
  // that nothing was taken.
  EXPECT_TRUE(Controller().isCanDrag);

  forbid.Dispatch(ButtonLayerType::None);
  // Forbidding the popup layer must not touch a button of the UI layer.
  forbid.Dispatch(ButtonLayerType::Popup);
  Tap("Town/Dress");
  RunSeconds(0.5);
  EXPECT_FALSE(Controller().isCanDrag);
  EXPECT_EQ(Data().entryType, EntryFromType::Map);
  EXPECT_EQ(Node::Find("Town/Dress")->LocalScale(), Vec3(1)) << "the click was shorter than the press's tween";
}

TEST_F(MapTest, TheMusicButtonKeepsThePlayersChoice) {
  const auto addButton = [] {
    return Build(
        R"({"Image": {"sprite": "ui/icon/music"}, "GameMusicSettingButtonView": {"switchSprite": "ui/icon/off"}})");
  };
  const Ref<Node> first = addButton();
  first->Call("OnClick");
  // Built after the click, the second button must show the muted picture from the start: the
  // choice is kept by the game and not by the button.
  const Ref<Node> second = addButton();
  EXPECT_TRUE(Game().Get<SoundManager>().IsLayerMuted(SoundLayer::Music));
  EXPECT_EQ(second->Get<Image>()->sprite, first->Get<Image>()->sprite);
  second->Call("OnClick");
  EXPECT_FALSE(Game().Get<SoundManager>().IsLayerMuted(SoundLayer::Music));
}

TEST_F(MapTest, ThePhoneLeadsEveryCallWhereTheFirstDayGoesAndTheOthersToEveryPlace) {
  // The phone's data is read straight from its file, so each call is checked without having to be
  // brought up.
  const Json phone = ParseJson(*Resources::Read("PhoneMessage/MobileMessagePopup", {".jsonc"}));
  const Json& view = phone["GamePhoneMessageAutoCountoller"];
  std::map<std::string, std::set<std::string>> leads;
  for (const Json& kind : view["content"]) {
    const Json& items = kind["content"];
    // The daily invitation never picks its last item.
    const size_t picked = kind["type"] == "DailyInviation" ? items.size() - 1 : items.size();
    for (size_t i = 0; i < picked; ++i)
      if (items[i].contains("btnSceneId")) leads[kind["type"]].insert(items[i]["btnSceneId"]);
  }
  const std::map<std::string, std::set<std::string>> fixed = {
      {"FirstPlay", {"Dress"}},     {"FirstPlayNext", {"School"}}, {"FirstPlayNextTwo", {"Show"}},
      {"ShowRankFirst", {"Rank"}},  {"ShowRank", {"Rank"}},        {"FirstMainFinish", {"Nail"}},
      {"FirstShowVideo", {"Video"}}};
  // A kind that is absent from the file reads as an empty set here and so fails the comparison.
  for (const auto& [kind, places] : fixed) EXPECT_EQ(leads[kind], places) << kind;

  // No single kind of call has to lead everywhere; it is their union that must hold all thirteen
  // places.
  std::set<std::string> free;
  for (const char* kind : {"WinMain", "LoseMain", "DailyInviation", "EndDress", "EndMakeUp", "EndSpa"})
    free.insert(leads[kind].begin(), leads[kind].end());
  EXPECT_THAT(free, UnorderedElementsAre("Dress", "BoyDress", "MakeUp", "Spa", "HairSalon", "Nail", "Clinic", "School",
                                         "Restaurant", "Show", "PhotoStudio", "CoverShoot", "Gym"));

  // Every destination needs a picture, including those that are no building, such as Rank and
  // Video.
  std::set<std::string> pictured;
  for (const Json& entry : view["BuildSprites"]) pictured.insert(entry["id"]);
  for (const auto& [kind, places] : leads)
    for (const std::string& place : places) EXPECT_TRUE(pictured.contains(place)) << place << " has no picture";
}

TEST_F(MapTest, AMissingPieceIsNamedInTheLogAndTheRestGoesOn) {
  Json ranking = ParseJson(*Resources::Read("UIPrefabs/Map/RankBackground", {".jsonc"}));
  // Both files are damaged before the map is entered: the ranking keeps two of its lines, and each
  // kind of phone message loses its layout.
  ranking["RankTemplateView"]["rankLines"] = Json::array({"Panel/Line1", "Panel/Line2"});
  Override("UIPrefabs/Map/RankBackground.jsonc", ranking.dump());
  Json phone = ParseJson(*Resources::Read("PhoneMessage/MobileMessagePopup", {".jsonc"}));
  for (Json& kind : phone["GamePhoneMessageAutoCountoller"]["content"]) kind.erase("trans");
  Override("PhoneMessage/MobileMessagePopup.jsonc", phone.dump());
  EnterMap();

  Tap("Header/Ranking");
  RunSeconds(1);
  EXPECT_EQ(TakeErrors("only 2 lines"), 1);
  // The lines that are left must still be filled in.
  EXPECT_EQ(TextOf("Line2/Name"), "Julia");
  Tap("Panel/Close");
  RunSeconds(1);

  int landed = 0;
  Game().Get<MapStarFlyFinishSignal>().Listen(nullptr, [&] { ++landed; });
  Build(R"({"rect": {}, "GameMapStarMove": {}})");
  RunSeconds(1.2);
  EXPECT_EQ(TakeErrors("no counter to fly to"), 1);
  // The star reports its landing even with nowhere to fly, so whoever waits for the signal is not
  // left waiting.
  EXPECT_EQ(landed, 1);

  Record().RemoveShowRecordData(0);
  EXPECT_EQ(TakeErrors("no saved performance"), 1);

  Data().CurMsg = PhoneMsgType::ShowRank;
  Tap("Header/Phone");
  RunSeconds(1);
  EXPECT_EQ(TakeErrors("has no layout"), 1);
  // Even without a layout the call counts as open.
  EXPECT_TRUE(Data().isHasPhone);
}

// The map under another scene manager, wired to the nodes of the same scene. It has its own
// thresholds, stars and calls, and its tests enter through the same helpers.
class OlderMapTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    Json scene = ParseJson(*Resources::Read("Scenes/Map", {".jsonc"}));
    // Replaces the last child of the scene, so the map's own manager must stay last in its file.
    // The file is overridden while the game is still on the cover page, in time for the first load
    // of the map.
    scene["children"].back() = ParseJson(R"({"GameImageMapSceneManager": {
    "mFingerGestureTrans": "/Canvas/Town", "moveParent": "/Canvas/Town", "topLeft": "/Canvas/LeftEdge",
    "imageTopLeft": "/Canvas/Town/LeftEdge", "archor": "/Canvas/Anchor_TopRight",
    "mapStar": ["/FlyingStars/SchoolStar"], "starProcessImage": "/Canvas/Header/Stars/Fill",
    "starText": "/Canvas/Header/Stars/Text", "fansText": "/Canvas/Header/Stars/Text",
    "rankText": "/Canvas/Header/Level/Text"}})");
    Override("Scenes/Map.jsonc", scene.dump());
  }
};

TEST_F(OlderMapTest, ItHasItsOwnRanksStarsAndCalls) {
  Record().fansValue = 7000;
  Data().sceneIdList = {GameSceneId::School, GameSceneId::Clinic};
  Load(GameSceneId::Map);
  // True as soon as the load is over: this map has no entrance to wait for.
  EXPECT_TRUE(Controller().isCanDrag);
  // 7000 fans already make rank 3 here, while the other map's cases have rank 3 at 10700.
  EXPECT_EQ(TextOf("Level/Text"), "3");
  EXPECT_EQ(Data().CurMsg, PhoneMsgType::ShowRankFirst);
  RunSeconds(3.2);
  // The layout names one star for the two places listed; the one that is absent is logged once,
  // and the map goes on.
  EXPECT_EQ(TakeErrors("no star 6"), 1);

  Tap("Header/Phone");
  TapWhenShown("Invitation/Later");
  RunSeconds(1);
  EXPECT_THAT(TextOf("classcontenttext"), HasSubstr("watch it"));
}

TEST_F(OlderMapTest, ItAsksForARatingOnceAndLeavesWithoutAZoom) {
  int asked = 0;
  Game().Get<GameShowRateUsSignal>().Listen(nullptr, [&] { ++asked; });
  // One request must come although this flag starts out false.
  Data().isCanShowRateUs = false;
  Data().RateusSceneList = {GameSceneId::Dress, GameSceneId::MakeUp};
  Load(GameSceneId::Map);
  RunSeconds(3);
  EXPECT_EQ(asked, 1);

  for (const bool state : {false, true}) {
    Game().Get<SetButtonStateSignal>().Dispatch(state);
    Tap("Town/Dress");
    // The scene id is read directly after the tap, with no wait between: a departure here has no
    // zoom before it, and switched-off buttons leave the map current.
    EXPECT_EQ(Data().currentSceneId, state ? GameSceneId::Dress : GameSceneId::Map);
  }
}

TEST_F(OlderMapTest, TheFirstCallIsFollowedByASecondThatEndsWithTheScene) {
  EnterMap();
  RunSeconds(3);
  // Set by hand once the map has had three seconds, so that the phone opens this very call.
  Data().CurMsg = PhoneMsgType::FirstPlay;
  Tap("Header/Phone");
  TapWhenShown("Summons/Go");
  RunSeconds(0.5);
  // The second call opens while the change to the dressing scene is already under way. Nobody
  // closes it, so the change itself must take it away and clear isHasPhone.
  EXPECT_TRUE(Node::Find("Invitation"));
  ASSERT_TRUE(RunUntil([] { return Controller().SceneTranstionFinished; }));
  EXPECT_EQ(Scenes::Current(), "Dressup");
  EXPECT_FALSE(Data().isHasPhone);
}

}  // namespace
}  // namespace nuvo
