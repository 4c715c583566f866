#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Way.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/nails/UINailTipAutoActive.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "tests/app/GameCoreTest.h"
#include "tests/minigames/paint/PlainPainter.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum AssetCategoryType;

class NailsTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // As in the game, she is dressed before she comes here.
    DressHer();
    // On a late visit the coins are small, so no gift gets in the way.
    Get<GameRecordStateModel>().NailSceneTimes = 4;
    Get<GenerateStarSingal>().Listen(nullptr, [this](int coins, int value) { paid.emplace_back(coins, value); });
  }

  /// Asks for the scene until it is the current one: a request during a change is dropped.
  void Reach(GameSceneId scene) {
    const std::string name = GameData::GetSceneName(scene);
    for (int frames = 0; Scenes::Current() != name && frames < 3600; ++frames) {
      if (Get<GameMainController>().SceneTranstionFinished) Get<GameLoadLevelSignal>().Dispatch(scene);
      RunFrames(1);
    }
    ASSERT_EQ(Scenes::Current(), name);
  }

  void Enter() {
    GoTo(GameSceneId::Nail);
    RunSeconds(3);
  }
  void Open(const std::string& category, const std::string& firstItem) {
    Tap(category);
    ASSERT_TRUE(RunUntilShown(firstItem));
    RunSeconds(1);
  }
  /// The third polish pulled out of its list and held beside the hand until its paint has come.
  void HoldPolishBesideTheHand() {
    Enter();
    Open("Nail_Color", "nail_nailpolish_item_003");
    Press(MiddleOf("nail_nailpolish_item_003"));
    Move({-60, 0}, 6);
    Move({-200, 0}, 10);
    ASSERT_TRUE(Get<GameMakeupController>().nails[0].kit && Get<GameMakeupController>().nails[0].kit->CanPaint());
  }

  static Vec2 OnScreen(const std::string& spot) {
    return Vec2(Camera::Main()->WorldToScreenPoint(Node::Find(spot)->Position()));
  }
  /// Where the dragged item, or the tip of its brush, is seen.
  static Vec2 Held(const std::string& point) {
    return Vec2(GameMainController::UICamera()->WorldToScreenPoint(Node::Find(point)->Position()));
  }
  /// Pulls the item out of the list and brings it over that spot of the hand, holding it there.
  void Hold(const std::string& item, const std::string& spot, const std::string& by = "") {
    Press(MiddleOf(item));
    Move({-60, 0}, 6);
    MoveOver(item + by, spot, 20);
  }
  void MoveOver(const std::string& held, const std::string& spot, int frames, Vec2 beside = Vec2(0)) {
    Move(OnScreen(spot) + beside - Held(held), frames);
  }
  void Drop(const std::string& item, const std::string& spot) {
    Hold(item, spot);
    Release();
    RunSeconds(1.5);
  }

  static Ref<GameCharacterController> Girl() { return Get<GamePlayerDressController>().mCharacterController; }
  static std::string Worn(AssetCategoryType category) {
    const auto item = Girl()->GetDressupStatusRef(category);
    return item ? item->targetAssetId : "";
  }
  static bool Shows(const std::string& word) {
    for (const auto& mesh : Girl()->GetNode().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
      if (mesh->Name().find(word) != std::string::npos && mesh->GetNode().IsActiveSelf()) return true;
    return false;
  }
  /// The ids that the next list hands its buttons are changed as a replaced catalogue could.
  void RenameItems(std::map<std::string, std::string> names) {
    Get<InitUICategoryItemButtonSignal>().Listen(nullptr, [names](const auto& item) {
      if (names.contains(item->targetAssetId)) item->targetAssetId = names.at(item->targetAssetId);
    });
  }

  std::vector<std::pair<int, int>> paid;
};

TEST_F(NailsTest, LeavingShowsHerWholeAgainAtHerScaleWithTheNewNails) {
  Girl()->GetNode().SetLocalScale(Vec3(0.8f));
  Enter();
  EXPECT_FALSE(Shows("body"));
  EXPECT_TRUE(Shows("hand"));
  GoTo(GameSceneId::Map);
  EXPECT_EQ(Girl()->GetNode().LocalScale(), Vec3(0.8f));

  Girl()->GetNode().SetLocalScale(Vec3(1));
  Enter();
  Drop("nail_nailshape_item_002", "nail_collider03");
  EXPECT_EQ(Worn(Nail_Nail_3), "nail_nail_item_008");

  GoTo(GameSceneId::Map);
  EXPECT_TRUE(Shows("body"));
  EXPECT_FALSE(Shows("hand"));
  EXPECT_EQ(Worn(Nail_Nail_3), "nail_nail_item_008");
  EXPECT_EQ(Get<GameData>().getCurShapeId("nail_collider03"), "nail_nail_item_008");
}

TEST_F(NailsTest, LeavingAtAnyOfTheFirstFramesGivesHerBackAsSheCame) {
  for (const bool active : {true, false}) {
    for (const int frames : {0, 1, 3, 8, 30}) {
      Reach(GameSceneId::Map);
      Girl()->GetNode().SetActive(active);
      Reach(GameSceneId::Nail);
      RunFrames(frames);
      Reach(GameSceneId::Map);
      EXPECT_EQ(Girl()->GetNode().IsActiveSelf(), active) << "left after " << frames << " frames";
      EXPECT_TRUE(Shows("body")) << "left after " << frames << " frames";
    }
  }
}

TEST_F(NailsTest, WhileSheIsChangingAShapeOrABraceletChangesRecordsAndPaysNothing) {
  Enter();
  Press(MiddleOf("nail_nailshape_item_003"));
  Move({-60, 0}, 6);
  MoveOver("nail_nailshape_item_003", "nail_collider02", 20, {0, -90});
  Girl()->RequestNewClothByDesign("dressup_shoes_item_002_1", false);
  MoveOver("nail_nailshape_item_003", "nail_collider02", 1);
  Release();
  RunSeconds(2);
  EXPECT_EQ(Worn(Nail_Nail_2), "nail_nail_item_002");
  EXPECT_EQ(Get<GameData>().getCurShapeId("nail_collider02"), "nail_nail_item_002");

  Open("Nail_Accessories", "nail_accessories_item_003");
  Hold("nail_accessories_item_003", "accessories_collider");
  Release();
  RunSeconds(2);
  Hold("nail_accessories_item_004", "nail_collider01");
  Girl()->RequestNewClothByDesign("dressup_shoes_item_001_1", false);
  MoveOver("nail_accessories_item_004", "accessories_collider", 1);
  Release();
  RunSeconds(2);
  EXPECT_EQ(Worn(Nail_Accessories), "nail_accessories_item_003");
  EXPECT_EQ(Get<GameData>().CurAccessoriesId, "nail_accessories_item_003");
  EXPECT_THAT(paid, ElementsAre(Pair(5, 10)));
  EXPECT_THAT(Get<GameData>().listNailOverCategory, ElementsAre(Nail_Accessories));
}

TEST_F(NailsTest, PolishPaysOnlyWhenItReallyPainted) {
  Enter();
  Open("Nail_Color", "nail_nailpolish_item_001");
  // Without its material the brush has nothing to paint with.
  Get<InitUICategoryItemButtonSignal>().Listen(nullptr, [](const auto& item) {
    if (item->targetAssetId == "nail_nailpolish_item_002") item->targetMatPaths.clear();
  });
  Open("Nail_Pattern", "nail_nailpattern_item_001");
  Open("Nail_Color", "nail_nailpolish_item_002");
  for (const std::string polish : {"nail_nailpolish_item_002", "nail_nailpolish_item_001"}) {
    Hold(polish, "nail_collider03", "/Tip");
    for (const char* nail : {"nail_collider02", "nail_collider04", "nail_collider05"})
      MoveOver(polish + "/Tip", nail, 6);
    Release();
    RunSeconds(1.5);
  }
  EXPECT_THAT(paid, ElementsAre(Pair(5, 10)));
  EXPECT_THAT(Get<GameData>().listNailOverCategory, ElementsAre(Nail_Polish));
}

TEST_F(NailsTest, PolishGivesEachNailExactlyThePixelsOfThePaintingRulesAndNothingElse) {
  ASSERT_NO_FATAL_FAILURE(HoldPolishBesideTheHand());
  const std::string tip = "nail_nailpolish_item_003/Tip";
  auto& nails = Get<GameMakeupController>().nails;

  const auto buffer = [](const std::shared_ptr<Texture>& texture) {
    const auto pixels = texture->Pixels();
    return PixelBuffer{texture->Width(), int(texture->Size().y), {pixels.begin(), pixels.end()}};
  };
  std::array<PlainPainter, GameMakeupController::kNailCount> plain;
  for (size_t i = 0; i < plain.size(); ++i) {
    const NuvoMakeupPaintKit& kit = *nails[i].kit;
    plain[i] = {.origin = buffer(kit.TargetTexture()),
                .brush = buffer(nails[i].step->brushMask),
                .mask = buffer(nails[i].step->canvasMask),
                .pattern = buffer(nails[i].step->patternMask),
                .layerId = nails[i].step->layerId,
                .size = kit.CurrentBrush->Size(),
                .mix = kit.CurrentBrush->MixColor};
    plain[i].layers[plain[i].layerId].resize(plain[i].origin.pixels.size());
  }
  const auto skin = [] {
    const auto pixels = Node::Find("MainCharacter/model_basic_001_hand_001")
                            ->Get<MeshRenderer>()
                            ->SharedMaterial()
                            ->MainTexture()
                            ->Pixels();
    return std::vector<Color32>(pixels.begin(), pixels.end());
  };
  const std::vector<Color32> bare = skin();
  // Over each nail and the skin between them, a frame at a time, doing what the rules say with what the kit was given
  // at each point of the brush's way since the last frame.
  Way<Vec2> way{16};
  way.To(Held(tip));
  for (const char* nail :
       {"nail_collider02", "nail_collider03", "nail_collider04", "nail_collider05", "nail_collider01"}) {
    const Vec2 start = Input::PointerPosition(), by = OnScreen(nail) - Held(tip) + Vec2(0, -30);
    for (int frame = 1; frame <= 12; ++frame) {
      InputFeed::MoveMouse(start + by * float(frame) / 12.f + Vec2(0, 5.f * float(frame % 4)));
      RunFrames();
      for (const Vec2 pixel : way.To(Held(tip)))
        for (size_t i = 0; i < plain.size(); ++i) {
          if (const auto uv = nails[i].UvAt(pixel))
            plain[i].Paint(*uv);
          else
            plain[i].last.reset();
        }
    }
  }
  for (size_t i = 0; i < plain.size(); ++i) {
    const std::vector<Color32>& layer = nails[i].kit->CurrentCanvasLayer()->LayerPixels;
    EXPECT_TRUE(layer == plain[i].layers[plain[i].layerId]) << "nail " << i;
    EXPECT_GT(std::ranges::count_if(layer, [](Color32 pixel) { return pixel.a > 0; }), 0) << "nail " << i;
  }
  EXPECT_TRUE(skin() == bare);
  Release();
}

TEST_F(NailsTest, PolishPaintsANailThatALongFrameTakesTheBrushAcross) {
  ASSERT_NO_FATAL_FAILURE(HoldPolishBesideTheHand());
  const std::string tip = "nail_nailpolish_item_003/Tip";
  auto& nails = Get<GameMakeupController>().nails;
  const auto painted = [&] {
    size_t count = 0;
    for (const auto& nail : nails)
      count +=
          std::ranges::count_if(nail.kit->CurrentCanvasLayer()->LayerPixels, [](Color32 pixel) { return pixel.a > 0; });
    return count;
  };
  // Above the middle finger's nail, then below it, on her finger, in one frame.
  MoveOver(tip, "nail_collider03", 10, Vec2(0, -70));
  ASSERT_EQ(painted(), 0u);
  steps = FrameSteps(FrameSteps::kLongest);
  Move({0, 140}, 1);
  EXPECT_GT(painted(), 0u);
  Release();
}

TEST_F(NailsTest, AnItemFlungOntoTheHandInASingleFrameLandsWhereItIsLetGo) {
  // A slow machine may see the whole drag in one frame: the item's first move only decides that it leaves the list.
  Enter();
  const auto fling = [&](const std::string& category, const std::string& item, const std::string& spot) {
    Open(category, item);
    Press(MiddleOf(item));
    Move({-60, 0}, 6);
    const Vec2 offset = Held(item) - Input::PointerPosition();
    Release();
    RunSeconds(1.5);
    Press(MiddleOf(item));
    Move(OnScreen(spot) - offset - Input::PointerPosition(), 1);
    Release();
    RunSeconds(2);
  };
  fling("Nail_Shape", "nail_nailshape_item_002", "nail_collider03");
  EXPECT_EQ(Worn(Nail_Nail_3), "nail_nail_item_008");
  fling("Nail_Pattern", "nail_nailpattern_item_001", "nail_collider03");
  EXPECT_EQ(Get<GameData>().getCurPatternId("nail_collider03"), "nail_nailpattern_item_001");
  fling("Nail_Ring", "nail_ring_item_001", "ring_collider03");
  EXPECT_EQ(Get<GameData>().getCurRingId("ring_collider03"), "nail_ring_item_001");
  fling("Nail_Accessories", "nail_accessories_item_003", "accessories_collider");
  EXPECT_EQ(Worn(Nail_Accessories), "nail_accessories_item_003");
  EXPECT_EQ(paid.size(), 4u);
  EXPECT_THAT(Get<GameData>().listNailOverCategory, ElementsAre(Nail_Shape, Nail_Pattern, Nail_Ring, Nail_Accessories));
}

// A shape or a pattern takes a frame at least to go on a nail, and the nails that the item goes over meanwhile, or is
// let go on, wait their turn: a drag straight from the list onto the middle finger, over the two nails nearer to the
// list, changes those three at any frame step, let go at once or after a rest.
TEST_F(NailsTest, AShapeOrAPatternGoesOnEveryNailThatItWentOverAtAnyFrameStep) {
  using Nails = std::vector<std::string>;
  const Nails nails{"nail_collider01", "nail_collider02", "nail_collider03", "nail_collider04", "nail_collider05"};
  const auto modelsOf = [&](const std::string& far, const std::string& near) {
    Nails models;
    for (size_t nail = 0; nail < nails.size(); ++nail)
      models.push_back(GameData::getNailNailModel(nail < 2 ? far : near, nails[nail]));
    return models;
  };
  struct Category {
    const char* name;
    std::array<const char*, 2> items;
    /// For a shape, what she wears there once it is kept as hers.
    std::function<std::string(const std::string& nail)> on;
    /// After a drag with that item.
    std::function<Nails(const std::string& item)> after;
  };
  const Category categories[] = {{"Nail_Shape",
                                  {"nail_nailshape_item_002", "nail_nailshape_item_003"},
                                  [](const std::string& nail) {
                                    const std::string kept = Get<GameData>().getCurShapeId(nail);
                                    return Worn(GameData::getNailNailCategoryType(nail)) == kept ? kept : "";
                                  },
                                  [&](const std::string& item) { return modelsOf("nail_nailshape_item_001", item); }},
                                 {"Nail_Pattern",
                                  {"nail_nailpattern_item_001", "nail_nailpattern_item_002"},
                                  [](const std::string& nail) { return Get<GameData>().getCurPatternId(nail); },
                                  [](const std::string& item) {
                                    return Nails{"nail_nailpattern_item_000", "nail_nailpattern_item_000", item, item,
                                                 item};
                                  }}};
  const std::pair<const char*, FrameSteps> kSteps[] = {{"1/60 s", FrameSteps(Engine::kFrameSeconds)},
                                                       {"0.05 s", FrameSteps(0.05)},
                                                       {"0.1 s", FrameSteps(0.1)},
                                                       {"0.25 s", FrameSteps(0.25)},
                                                       {"1 s", FrameSteps(1)},
                                                       {"uneven", FrameSteps::Irregular(101)},
                                                       {"uneven 2", FrameSteps::Irregular(103)}};

  // A pattern whose material is there goes on at once, so each drag loads it again, and the nails that the pattern
  // goes over while it loads must wait their turn as a shape's do.
  const auto listed = std::make_shared<std::map<std::string, std::shared_ptr<NuvoAssetData>>>();
  Get<InitUICategoryItemButtonSignal>().Listen(nullptr,
                                               [listed](const auto& item) { (*listed)[item->targetAssetId] = item; });
  const auto unload = [&](const Category& category, const std::string& item) {
    if (category.name == std::string_view("Nail_Pattern")) listed->at(item)->targetMats.clear();
  };
  Enter();
  for (const Category& category : categories) {
    const auto worn = [&] {
      Nails worn;
      for (const std::string& nail : nails) worn.push_back(category.on(nail));
      return worn;
    };
    Open(category.name, category.items[0]);
    // Where an item of the list hangs from the finger once it is out.
    Press(MiddleOf(category.items[0]));
    Move({-60, 0}, 6);
    const Vec2 hang = Held(category.items[0]) - Input::PointerPosition();
    Release();
    RunSeconds(1.5);
    int drag = 0;
    for (const auto& [name, frames] : kSteps) {
      for (const double rest : {0.0, 1.0}) {
        // The two items in turn, so that each drag changes the nails again.
        const std::string item = category.items[drag++ % 2];
        SCOPED_TRACE(fmt::format("{} at {}, let go after {} s", item, name, rest));
        steps = frames;
        unload(category, item);
        Press(MiddleOf(item));
        MoveFor(OnScreen("nail_collider03") - hang - Input::PointerPosition(), 0.5);
        RunSeconds(rest);
        Release();
        // Each nail takes some frames, however long they are.
        RunUntil([&] { return worn() == category.after(item); }, 30);
        EXPECT_EQ(worn(), category.after(item));
        steps = FrameSteps(Engine::kFrameSeconds);
      }
    }
  }
  EXPECT_THAT(paid, ElementsAre(Pair(5, 10), Pair(5, 10), Pair(5, 10), Pair(5, 10)));
}

TEST_F(NailsTest, AnItemThatTheNailTablesDoNotKnowChangesNothingAndPaysNothing) {
  Enter();
  // The buttons keep the names they were made with.
  RenameItems({{"nail_nailshape_item_004", "nail_nailshape_item_099"}});
  Open("Nail_Ring", "nail_ring_item_001");
  Open("Nail_Shape", "nail_nailshape_item_004");
  Drop("nail_nailshape_item_004", "nail_collider02");
  EXPECT_EQ(Worn(Nail_Nail_2), "nail_nail_item_002");

  RenameItems({{"nail_ring_item_003", "nail_ring_item_099"}});
  Open("Nail_Color", "nail_nailpolish_item_001");
  Open("Nail_Ring", "nail_ring_item_003");
  Drop("nail_ring_item_003", "ring_collider03");
  EXPECT_GT(TakeErrors("There is no ring"), 0);
  EXPECT_EQ(Get<GameData>().getCurRingId("ring_collider03"), "nail_ring_item_000");
  EXPECT_THAT(paid, IsEmpty());
  EXPECT_THAT(Get<GameData>().listNailOverCategory, IsEmpty());
}

TEST_F(NailsTest, ANewItemPaysOnceAVisitLessOnEachOfTheFirstFourVisits) {
  // Rings stay on her for the run, and a ring goes onto every finger it passes over on its way from the list, on her
  // right: so each visit has a finger of its own, further from the list than the last.
  for (const auto& [visit, plain, special, finger] :
       {std::tuple(1, 35, 35, "ring_collider05"), std::tuple(2, 17, 25, "ring_collider04"),
        std::tuple(3, 13, 20, "ring_collider03"), std::tuple(4, 10, 18, "ring_collider02"),
        std::tuple(7, 10, 18, "ring_collider01")}) {
    paid.clear();
    Get<GameRecordStateModel>().NailSceneTimes = visit;
    Enter();
    Open("Nail_Ring", "nail_ring_item_001");
    for (const std::string ring : {"nail_ring_item_001", "nail_ring_item_004", "nail_ring_item_001"})
      Drop(ring, finger);
    // The same ring on the same finger changes nothing.
    Drop("nail_ring_item_001", finger);
    EXPECT_THAT(paid, ElementsAre(Pair(5, plain), Pair(7, special))) << "visit " << visit;
    EXPECT_EQ(Node::Find(std::string(finger) + "/Right")->ChildCount(), 1);
    EXPECT_EQ(Get<GameData>().getCurRingId(finger), "nail_ring_item_001");
    GoTo(GameSceneId::Map);
  }
  // Each finger scales its two halves, the left one mirrored and not shown.
  EXPECT_EQ(Node::Find("ring_collider04")->FindChild("Left")->Child(0)->LocalScale(),
            Vec3(-1.02194f, 1.02194f, 1.02194f));
}

TEST_F(NailsTest, TheHintHandGlidesToHerFingersAgainAndAgainWhileItsRingBlinksUntilItIsStopped) {
  Enter();
  const Ref<UINailTipAutoActive> tip = Node::Find("TipHand")->Get<UINailTipAutoActive>();
  const Ref<Node> hand = tip->targetHand, ring = tip->targetAnimObj;
  const Vec3 goal = tip->targetHandEndObj->LocalPosition();
  // Over two rounds of gliding and waiting, and the ring's blinks every 0.6 s.
  int arrivals = 0, blinks = 0;
  bool wasThere = false, wasShown = ring->IsActiveSelf();
  for (int frame = 0; frame < 360; ++frame) {
    RunFrames();
    const bool isThere = glm::distance(hand->LocalPosition(), goal) < 1;
    arrivals += isThere && !wasThere;
    blinks += ring->IsActiveSelf() != wasShown;
    wasThere = isThere;
    wasShown = ring->IsActiveSelf();
  }
  EXPECT_EQ(arrivals, 2);
  EXPECT_GE(blinks, 9);

  // A glide under way ends where it was going; then the hand rests.
  tip->ShowEffect(true);
  RunSeconds(1.5);
  const Vec3 stopped = hand->LocalPosition();
  RunSeconds(3);
  EXPECT_EQ(hand->LocalPosition(), stopped);
  EXPECT_TRUE(ring->IsActiveSelf());
  // Started again, it glides from where it rests, waits, and sets out from the start once more.
  tip->ShowEffect(false);
  RunSeconds(3.2);
  EXPECT_GT(glm::distance(hand->LocalPosition(), goal), 1);
}

}  // namespace
}  // namespace nuvo
