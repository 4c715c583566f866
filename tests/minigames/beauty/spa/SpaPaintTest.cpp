/*
 * Holds the spa's painting steps to exact pixels on a 1024 by 1024 face. Tools are set up through
 * SpaSteps or SpaBlemishes on a NuvoMakeupPaintKit and dabbed at texture coordinates. The result
 * is then read from the kit's layers or from the material's main texture and compared with a
 * PlainPainter, a saved copy or the source picture. The last two tests turn to SpaFace, which may
 * reach the controller's face only between SetUp and Forget.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/core/Screen.h"
#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSteps.h"
#include "tests/minigames/paint/PlainPainter.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;
constexpr int kSide = 1024;
constexpr Color32 kSkin{230, 190, 170, 255};

// Noise from a fixed seed, so two calls with the same side and seed give equal pictures. About one
// pixel in four has alpha 0, and the others draw any alpha from 0 to 255.
PixelBuffer Picture(int side, uint32_t seed) {
  std::mt19937 random{seed};
  PixelBuffer picture{side, side, std::vector<Color32>(side * side)};
  for (Color32& pixel : picture.pixels) {
    const auto byte = [&] { return uint8_t(random() % 256); };
    // Some of it closed, as a paint area is.
    pixel = {byte(), byte(), byte(), uint8_t(random() % 4 ? byte() : 0)};
  }
  return picture;
}

std::shared_ptr<Texture> TextureOf(const PixelBuffer& picture) { return Texture::Create(picture); }

// Gives the face a material of its own with an even skin as the main texture. The tests read the
// painted face back through that same material.
struct SpaPaintTest : EngineTest {
  SpaPaintTest() {
    face->Add<MeshRenderer>()->materials = {Material::Create("Toon/Face")};
    material = face->Get<MeshRenderer>()->OwnMaterial();
    material->SetTexture("_MainTex", Texture::Create({kSide, kSide, std::vector(kSide * kSide, kSkin)}));
  }
  // Makes the layer current as a side effect, so a later Paint goes to it until another set-up or
  // call changes the layer. The pointer shows the kit's live pixels; copy them to keep an earlier
  // state.
  const Color32* Layer(NuvoMakeupPaintKit& kit, MakeupStepType layer) {
    kit.SetCurrentCanvasLayer(int(layer));
    return kit.CurrentCanvasLayer()->LayerPixels.data();
  }

  Ref<Node> face = Node::Create("head");
  std::shared_ptr<Material> material;
};

// Runs two strokes per tool on the kit and on the plain painter: the first always paints, the
// second uses the mode that the tool's own set-up chose.
TEST_F(SpaPaintTest, EachToolPaintsExactlyWhatTheEngineRulesGive) {
  struct Case {
    AssetCategoryType tool;
    float brushSize;
    bool followsDab, erases;
  };
  // The brush's own half width for the cleanser and the mask, as its shape is 41 wide.
  for (const Case& tool :
       {Case{Spa_Cleanser, 21, false, false}, Case{Spa_Mask, 21, false, false}, Case{Spa_Pimple, 32, true, true},
        Case{Spa_PimpleSwab, 32, true, true}, Case{Spa_Pouch, 32, false, true}, Case{Spa_Concealer, 64, false, true}}) {
    // A fresh skin for each tool lets the new kit start from the same origin as the plain painter,
    // not from the paint of the tool before.
    material->SetTexture("_MainTex", Texture::Create({kSide, kSide, std::vector(kSide * kSide, kSkin)}));
    NuvoMakeupPaintKit kit(face);
    // SetUpTool takes only two textures, so mask and pattern are the same picture here. The
    // pattern counts in the first stroke, where it gives the colour and the highest alpha.
    PlainPainter plain{.origin = {kSide, kSide, std::vector(kSide * kSide, kSkin)},
                       .brush = Picture(41, 1),
                       .mask = Picture(64, 2),
                       .pattern = Picture(64, 2),
                       .size = tool.brushSize,
                       .mix = NuvoMakeupBrush::kNeutralGrey,
                       .patternFollowsDab = tool.followsDab};
    // A layer that is already painted, so that erasing shows.
    ASSERT_TRUE(SpaSteps::SetUpTool(kit, tool.tool, TextureOf(plain.brush), TextureOf(plain.mask)));
    // The set-up chooses the layer, and the plain painter must write under the same id.
    plain.layerId = kit.CurrentCanvasLayer()->LayerId;
    // Four of the six tools come out of the set-up erasing, which would leave the first stroke
    // with nothing to show.
    kit.IsEraseMode = false;
    plain.layers[plain.layerId].resize(kSide * kSide);
    for (const Vec2 uv : {Vec2(0.3f, 0.3f), Vec2(0.34f, 0.32f), Vec2(0.6f, 0.7f)}) {
      kit.Paint(uv);
      plain.Paint(uv);
    }
    kit.PaintEnd();
    // Matches PaintEnd. Without it the next stroke's first point would count as a move from (0.6,
    // 0.7).
    plain.last.reset();

    // A second set-up brings back the tool's own erase mode, which was overridden for the first
    // stroke.
    ASSERT_TRUE(SpaSteps::SetUpTool(kit, tool.tool, TextureOf(plain.brush), TextureOf(plain.mask)));
    EXPECT_EQ(kit.IsEraseMode, tool.erases);
    plain.erases = tool.erases;
    // The first two points lie about 10 pixels from points of the first stroke, so even the 21
    // pixel dabs overlap old paint. The third falls on bare skin, where an eraser must change
    // nothing.
    for (const Vec2 uv : {Vec2(0.31f, 0.3f), Vec2(0.35f, 0.33f), Vec2(0.9f, 0.1f)}) {
      kit.Paint(uv);
      plain.Paint(uv);
    }
    const auto& shown = material->MainTexture()->Pixels();
    // Counting first gives one failure per tool in place of up to a million.
    int differing = 0;
    for (int i = 0; i < kSide * kSide; ++i) differing += Color32(shown[i]) != plain.Shown(i);
    EXPECT_EQ(differing, 0) << EnumName(tool.tool);
  }
}

TEST_F(SpaPaintTest, APimpleToolTakesOffOnlyThePimpleItTouchesAndOnlyItsOwnLayer) {
  // Different seeds give the two layers different pictures, so a dab that reached the wrong layer
  // would show.
  const PixelBuffer bump = Picture(64, 3), ring = Picture(64, 4);
  NuvoMakeupPaintKit kit(face);
  SpaSteps::PaintPimples(kit, MakeupStepType::Pimple, TextureOf(bump));
  SpaSteps::PaintPimples(kit, MakeupStepType::PimpleSwab, TextureOf(ring));
  // Copied before the needle works, since Layer points at pixels that the dab will change.
  const std::vector<Color32> bumps(Layer(kit, MakeupStepType::Pimple),
                                   Layer(kit, MakeupStepType::Pimple) + kSide * kSide);
  const std::vector<Color32> rings(Layer(kit, MakeupStepType::PimpleSwab),
                                   Layer(kit, MakeupStepType::PimpleSwab) + kSide * kSide);

  // The needle, at the third pimple's own point, as it takes it off.
  SpaSteps::SetUpTool(kit, Spa_Pimple, TextureOf(bump), TextureOf(bump));
  const Vec2 third = GameData::mRandPimplePos[2];
  kit.Paint(third);
  kit.PaintEnd();

  const Color32* after = Layer(kit, MakeupStepType::Pimple);
  // The dab is 32 pixels wide, so its corner lies 16 pixels up and left of the point, with the
  // fraction cut off as the painter does.
  const IVec2 corner(third * float(kSide) - 16.f);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int i = y * kSide + x;
      const bool underTheNeedle = x >= corner.x && x < corner.x + 32 && y >= corner.y && y < corner.y + 32;
      // One dab must clear its whole square, and outside it the alpha must be what it was.
      ASSERT_EQ(after[i].a, underTheNeedle ? 0 : bumps[i].a) << x << "," << y;
    }
  EXPECT_TRUE(std::equal(rings.begin(), rings.end(), Layer(kit, MakeupStepType::PimpleSwab)));
}

// Covers the face with foam, rinses one small square and checks the alpha of every pixel against
// the foam picture.
TEST_F(SpaPaintTest, TheRinseTakesFoamOffWhereTheWaterGoesAndNowhereElse) {
  const PixelBuffer foam = Picture(64, 5);
  for (const AssetCategoryType paint : {Spa_Cleanser, Spa_Mask}) {
    NuvoMakeupPaintKit kit(face);
    SpaSteps::SetUpTool(kit, paint, nullptr, TextureOf(foam));
    // A dab of 2048 pixels at the middle runs from -512 to 1536 and so covers the whole picture at
    // once.
    kit.CurrentBrush->SetSize(kSide * 2);
    kit.Paint(0.5f, 0.5f);
    kit.PaintEnd();
    // Read before the rinse is set up, so that the check looks at the layer the foam went to.
    const MakeupStepType layer = kit.CurrentStepType;

    ASSERT_TRUE(SpaSteps::SetUpRinse(kit, paint, nullptr, nullptr));
    kit.CurrentBrush->SetSize(20);
    kit.Paint(0.2f, 0.5f);
    // With a 20 pixel dab this is 204.8 - 10 = 194.8, cut to 194, and 512 - 10 = 502. The rinsed
    // square is columns 194 to 213 and rows 502 to 521.
    const IVec2 corner(Vec2(0.2f, 0.5f) * float(kSide) - 10.f);
    const Color32* left = Layer(kit, layer);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const int i = y * kSide + x;
        const bool rinsed = x >= corner.x && x < corner.x + 20 && y >= corner.y && y < corner.y + 20;
        // The foam picture is stretched over the face, 16 pixels to each of its own. Column 200
        // reads foam column 200 * 64 / 1024 = 12, and row 502 reads foam row 31.
        ASSERT_EQ(left[i].a, rinsed ? 0 : foam.pixels[(y * 64 / kSide) * 64 + x * 64 / kSide].a)
            << EnumName(paint) << " " << x << "," << y;
      }
  }
}

TEST_F(SpaPaintTest, AWholeFaceFillCoversTheTextureInTheNarrowestWindow) {
  // Both sizes are twice the larger number given: 2 * 1024 when the window is narrower than the
  // texture, 2 * 1366 when it is wider.
  EXPECT_EQ(SpaBlemishes::WholeFaceDab({1024, 1024}, 400), 2048);
  EXPECT_EQ(SpaBlemishes::WholeFaceDab({1024, 1024}, 1366), 2732);

  NuvoMakeupPaintKit kit(face);
  // The last argument chooses erasing. Without textures the fill must still reach full alpha in
  // one go, and the second call must take all of it off again.
  SpaBlemishes::FillWith(kit, MakeupStepType::Steam, nullptr, nullptr, false);
  for (const Color32 pixel : kit.CurrentCanvasLayer()->LayerPixels) ASSERT_EQ(pixel.a, 255);
  SpaBlemishes::FillWith(kit, MakeupStepType::Steam, nullptr, nullptr, true);
  for (const Color32 pixel : kit.CurrentCanvasLayer()->LayerPixels) ASSERT_EQ(pixel.a, 0);
}

// The spa's set-up takes the face kit over; neither it nor the main girl's face may lose paint to spa tools that
// come before the set-up, or after the visit.
TEST_F(SpaPaintTest, SpaToolsCleanOnlyTheFaceThatThisVisitSetUp) {
  GameMakeupController& controller = *Node::Create("Controller")->Add<GameMakeupController>();
  material->SetTexture("_DetailTex1", Texture::Create({kSide, kSide, std::vector(kSide * kSide, Color32{})}));
  controller.SetMainGirlMakeupTarget(face);
  NuvoMakeupPaintKit& herKit = *controller.face.kit;
  herKit.SetCurrentCanvasLayer(1);
  // Twice the face's width, so the lipstick also reaches pixel 0, the one that is compared below.
  herKit.CurrentBrush.emplace(nullptr, 2.f * kSide);
  herKit.CurrentPaintMask.emplace();
  herKit.CurrentPattern.emplace(Texture::Create({1, 1, {Color32{200, 20, 60, 255}}}));
  herKit.Paint(0.5f, 0.5f);
  const Color32 lipstick = material->MainTexture()->Pixels()[0];

  SpaFace visit;
  // Forgetting a visit that was never set up must do no harm.
  visit.Forget();
  visit.CleanPaintData(controller);
  EXPECT_EQ(material->MainTexture()->Pixels()[0], lipstick) << "before the set-up";
  EXPECT_FALSE(visit.FaceKit(controller));
  EXPECT_FALSE(visit.UvAt(controller, {10, 10}));

  // The spa works on another head with its own material, so a change in the first face's pixels
  // can only come from a clean that went too far.
  const Ref<Node> spaGirl = Node::Create("SpaHead");
  spaGirl->Add<MeshRenderer>()->materials = {Material::Create("Toon/Face")};
  spaGirl->Get<MeshRenderer>()->OwnMaterial()->SetTexture("_DetailTex1", Texture::Create(8, 8));
  controller.SetMakeupTarget(spaGirl, "_DetailTex1");
  visit.SetUp(controller);
  EXPECT_EQ(visit.FaceKit(controller), controller.face.kit.get());
  visit.Forget();
  // The controller now points at the main girl again. The visit has been forgotten, so its clean
  // must not follow the controller to her.
  controller.SetMainGirlMakeupTarget(face);
  visit.CleanPaintData(controller);
  EXPECT_EQ(material->MainTexture()->Pixels()[0], lipstick) << "after the visit";
}

TEST_F(SpaPaintTest, BeforeTheSetUpAndAfterTheVisitAToolFindsNoFaceToWorkOn) {
  const Ref<Node> camera = Node::Create("Camera");
  camera->tag = "MainCamera";
  camera->Add<Camera>();
  GameMakeupController& controller = *Node::Create("Controller")->Add<GameMakeupController>();
  material->SetTexture("_DetailTex1", Texture::Create(8, 8));
  controller.SetMakeupTarget(face, "_DetailTex1");
  // Puts the triangle's corners at (-1, -1), (-1, 3) and (3, -1), five units in front of the
  // camera. The ray through the middle of the screen meets it at its own point (1, 1), inside
  // because 1 + 1 is less than 4.
  face->SetPosition({-1, -1, 5});
  controller.face.collider->mesh = std::make_shared<Mesh>(
      Mesh{.positions = {{0, 0, 0}, {0, 4, 0}, {4, 0, 0}}, .uvs = {{0, 0}, {0, 1}, {1, 0}}, .indices = {0, 1, 2}});
  controller.face.collider->mesh->MeasureBounds();
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;

  SpaFace visit;
  // The same point hits the face in all three looks, so only the state of the visit can make the
  // answer differ.
  EXPECT_FALSE(visit.UvAt(controller, middle)) << "before the set-up";
  visit.SetUp(controller);
  EXPECT_TRUE(visit.UvAt(controller, middle));
  visit.Forget();
  EXPECT_FALSE(visit.UvAt(controller, middle)) << "after the visit";
}

}  // namespace
}  // namespace nuvo
