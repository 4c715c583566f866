/*
 * Paints the girl's face with the mouse, as a player does, and checks where the paint lands, what
 * it pays and how long it lasts. A test chooses a category and then an item by tapping their
 * nodes, and strokes with the tool that appears. Results are read from the face material's
 * textures, from the payments gathered in paid and from the lists in GameData.
 */
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum AssetCategoryType;

// Points in the world, not in pixels: OnScreen turns them into mouse positions through the main
// camera.
constexpr Vec3 kLips{0, 1.375f, 0.13f}, kLid{0.08f, 1.47f, 0.13f};

class MakeupTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    // As in the game, she is dressed before she comes here.
    DressHer();
    // On a late visit the coins are small, so no gift gets in the way.
    Get<GameRecordStateModel>().makeupSceneTimes = 3;
    Get<GenerateStarSingal>().Listen(nullptr, [this](int coins, int value) { paid.emplace_back(coins, value); });
    Enter();
  }

  void Enter() {
    GoTo(GameSceneId::MakeUp);
    RunSeconds(2);
  }
  void Choose(const std::string& node) {
    Tap(node);
    RunSeconds(1.5);
  }

  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }
  /// Picks up the lipstick or the shadow brush, and brings its tip to that point.
  void TouchWithTool(Vec3 point) {
    Press(MiddleOf("Tool"));
    RunSeconds(0.3);
    // The tip is the point 100 units to the left in the tool's own space. It is measured after the
    // tool is picked up, and the mouse then moves by the difference: with the tip at (300, 200)
    // and the point at (500, 450), by (200, 250). The button stays down, so the caller must
    // release it.
    const Vec2 tip = GameMainController::UICamera()->WorldToScreenPoint(Node::Find("Tool")->ToWorld({-100, 0, 0}));
    Move(OnScreen(point) - tip, 20);
  }
  void Paint(Vec3 point) {
    TouchWithTool(point);
    Release();
  }

  static std::shared_ptr<Material> Face() {
    return Node::Find("MainCharacter/model_basic_001_girl_head_001")->Get<MeshRenderer>()->SharedMaterial();
  }
  static size_t FaceHash() {
    // The view only wraps the raw bytes of the pixels for hashing; equal hashes stand for an
    // unchanged face.
    const auto bytes = std::as_bytes(Face()->MainTexture()->Pixels());
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }

  std::vector<std::pair<int, int>> paid;
};

// Rays meet the bind pose, so this fails when a face clip carries her head or her lids away from it.
TEST_F(MakeupTest, PaintLandsWhereThePlayerSeesTheTip) {
  GameMakeupController& painting = Get<GameMakeupController>();
  for (const auto& [category, item, point, surface] :
       {std::tuple("Makeup_Lipstick", "makeup_lipstick_item_001", kLips, &painting.face),
        std::tuple("Makeup_EyeShadow", "makeup_shadow_item_001", kLid, &painting.eyeArea)}) {
    Choose(category);
    Choose(item);
    TouchWithTool(point);

    const Ref<MeshCollider> asSeen = Node::Create("AsSeen")->Add<MeshCollider>();
    // A second collider, baked from the skinned mesh as it is posed now, gives the texture point
    // that is really under the tip. The painting's own answer must lie within 12 texels of it on a
    // scale of 1024.
    asSeen->mesh = surface->target->Get<SkinnedMeshRenderer>()->Bake();
    asSeen->GetNode().SetPosition(surface->target->Position());
    asSeen->GetNode().SetRotation(surface->target->Rotation());
    const Vec2 seen = asSeen->Raycast(Camera::Main()->ScreenPointToRay(OnScreen(point))).value().uv * 1024.f;
    EXPECT_LT(distance(surface->UvAt(OnScreen(point)).value() * 1024.f, seen), 12) << item;
    // Rows of 1024 texels: uv (0.5, 0.25) is texel (512, 256), at index 256 * 1024 + 512 = 262656.
    EXPECT_EQ(surface->kit->CurrentCanvasLayer()->LayerPixels[int(seen.y) * 1024 + int(seen.x)].a, 255) << item;
    Release();
  }
}

TEST_F(MakeupTest, AnItemPaysOnceAndOnlyForItsOwnPaint) {
  Choose("Makeup_Lipstick");
  Choose("makeup_lipstick_item_001");
  // This stroke passes beside her face and must earn nothing.
  Paint({-0.35f, 1.3f, 0});
  EXPECT_THAT(paid, IsEmpty());
  Paint(kLips);
  EXPECT_THAT(Get<GameData>().listMakeupOverCategory, IsEmpty()) << "a visit's first report does not count";
  Paint(kLips);
  EXPECT_THAT(paid, ElementsAre(Pair(5, 10)));
  EXPECT_THAT(Get<GameData>().listMakeupOverCategory, ElementsAre(Makeup_Lipstick));

  const size_t painted = FaceHash();
  // With its target paths emptied, the second lipstick has nothing to paint on. Its stroke across
  // her lips must then change no pixel, pay nothing and leave no record.
  Get<InitMakeupDragToolViewSignal>().Listen(nullptr, [](const auto& item) { item->targetMatPaths.clear(); });
  Choose("makeup_lipstick_item_002");
  Paint(kLips + Vec3(0.02f, 0.004f, 0));
  EXPECT_EQ(FaceHash(), painted);
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_THAT(Get<GameData>().MakeupToolsRecordNameList, ElementsAre("makeup_lipstick_item_001"));
}

TEST_F(MakeupTest, PaintLastsUntilTheNextVisitEvenIfAnotherFaceWasPaintedMeanwhile) {
  const size_t bare = FaceHash();
  Choose("Makeup_Lipstick");
  Choose("makeup_lipstick_item_001");
  Paint(kLips);

  GoTo(GameSceneId::Spa);
  EXPECT_NE(FaceHash(), bare);
  const Ref<MeshRenderer> otherFace = Node::Create("OtherFace")->Add<MeshRenderer>();
  otherFace->materials = {Material::Create("Toon/Face")};
  otherFace->materials[0]->SetTexture("_DetailTex1", Texture::Create(8, 8));
  // The controller now has another face as its target, so the next visit must find her own face
  // again to clean it.
  Get<GameMakeupController>().SetMakeupTarget(otherFace->GetNode(), "_DetailTex1");

  Enter();
  EXPECT_EQ(FaceHash(), bare);
}

TEST_F(MakeupTest, AFacePaintingIsStillMarkedOnTheNextVisitAndComesOffAtATap) {
  Choose("Makeup_Painting");
  Choose("makeup_painting_item_002");
  GoTo(GameSceneId::Map);
  Enter();
  Choose("Makeup_Painting");
  EXPECT_TRUE(Face()->GetTexture("_DetailTex3"));
  EXPECT_TRUE(Node::Find("makeup_painting_item_002/Card/Worn"));
  // Choosing the worn painting a second time takes it off, and over both visits it has paid once.
  Choose("makeup_painting_item_002");
  EXPECT_FALSE(Face()->GetTexture("_DetailTex3"));
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(MakeupTest, ADragOnTheRoomTurnsHerAndDismissesTheHintButAStrokeDoesNotTurnHer) {
  const Ref<Node> girl = Get<GamePlayerDressController>().mCharacterTrans;
  Choose("Makeup_Lipstick");
  ASSERT_TRUE(Node::Find("Tip_Zuichun(Clone)"));
  const Vec3 facing = girl->Forward();
  Drag(OnScreen(kLips), {120, 0}, 10);
  EXPECT_GT(distance(girl->Forward(), facing), 0.5f);
  Choose("Makeup_Lipgloss");
  EXPECT_TRUE(Node::Find("Tip_Zuichun(Clone)"));
  Choose("Makeup_Lipstick");
  EXPECT_FALSE(Node::Find("Tip_Zuichun(Clone)"));

  Choose("makeup_lipstick_item_001");
  Paint(kLips);
  // The facing was taken before the drag that turned her, so this also needs her to have turned
  // back by the end of the stroke.
  EXPECT_LT(distance(girl->Forward(), facing), 0.05f);
}

}  // namespace
}  // namespace nuvo
