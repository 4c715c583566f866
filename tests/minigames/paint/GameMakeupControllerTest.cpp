/*
 * Checks how the makeup controller keeps a painted face apart from the skin beneath it. The tests
 * point the controller at a small 8 by 8 face, paint through the kit it holds and read the result
 * from the material. They follow the face through Clean, ResetMakeup and a new target, also when a
 * second kit took the painted face as its origin.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

constexpr Color32 kSkin{230, 190, 170, 255}, kLipstick{200, 20, 60, 255};

struct GameMakeupControllerTest : EngineTest {
  GameMakeupControllerTest() {
    face->Add<MeshRenderer>()->materials = {Material::Create("Toon/Face")};
    material = face->Get<MeshRenderer>()->OwnMaterial();
    // Skin and layer textures share one size, and 8 by 8 keeps a whole-face dab cheap.
    material->SetTexture("_MainTex", Texture::Create({8, 8, std::vector(64, kSkin)}));
    material->SetTexture("_DetailTex1", Texture::Create({8, 8, std::vector(64, Color32{})}));
  }

  /// Fills the face's current layer with one colour, as a lipstick would.
  void PaintAll(NuvoMakeupPaintKit& kit, int layerId, Color32 color) {
    // Leaves this layer current, which the later ResetCurrentStepType relies on.
    kit.SetCurrentCanvasLayer(layerId);
    // On 8 pixels a dab of 64 centred on the face runs from -28 to 35 and covers it all.
    kit.CurrentBrush.emplace(nullptr, 64);
    kit.CurrentPaintMask.emplace();
    kit.CurrentPattern.emplace(Texture::Create({1, 1, {color}}));
    kit.Paint(0.5f, 0.5f);
    kit.PaintEnd();
  }
  // Row 3, column 3. PaintAll colours the face evenly, so one pixel stands for the rest.
  Color32 Shown() { return material->MainTexture()->Pixels()[27]; }

  Ref<Node> face = Node::Create("head");
  std::shared_ptr<Material> material;
  GameMakeupController& controller = *Node::Create("Controller")->Add<GameMakeupController>();
};

TEST_F(GameMakeupControllerTest, EnteringMakeupCleansHerFaceAlsoAfterAnotherSceneMadeAKitOverTheLipstick) {
  // Both passes use the same face and controller, so the second also needs the first to have left
  // clean skin.
  for (const bool spaBetween : {false, true}) {
    controller.SetMainGirlMakeupTarget(face);
    PaintAll(*controller.face.kit, 1, kLipstick);
    const Color32 painted = Shown();
    // Without this the later comparisons with the skin could pass on a face that was never
    // painted.
    ASSERT_NE(painted, kSkin);
    controller.Clean();

    if (spaBetween) {
      // The spa paints its blemishes on a kit that takes her face, lipstick and all, as its origin.
      controller.SetMakeupTarget(face, "_DetailTex1");
      // This kit's Reset goes back to the lipstick, not to the skin, so its origin is no use for
      // finding the clean face.
      controller.mMainMakeupKit = std::make_shared<NuvoMakeupPaintKit>(face);
      PaintAll(*controller.mMainMakeupKit, 5, {90, 60, 40, 255});
      controller.mMainMakeupKit->Reset();
      ASSERT_EQ(Shown(), painted);
      controller.Clean();
    }

    // Must find the skin from before the first kit, although Clean has been called since.
    controller.ResetMakeup();
    EXPECT_EQ(Shown(), kSkin) << "spa between: " << spaBetween;
    // The next visit's kit starts from the clean face: clearing its lipstick layer leaves skin.
    controller.SetMainGirlMakeupTarget(face);
    PaintAll(*controller.face.kit, 1, kLipstick);
    controller.ResetCurrentStepType();
    EXPECT_EQ(Shown(), kSkin) << "spa between: " << spaBetween;
    controller.Clean();
  }
}

TEST_F(GameMakeupControllerTest, OneHugeDabOfTheGamesBrushFillsAndClearsAWholeLayer) {
  controller.SetMainGirlMakeupTarget(face);
  NuvoMakeupPaintKit& kit = *controller.face.kit;
  // Uses the game's own brush picture, whose soft or empty edge could leave gaps that a plain
  // brush would not.
  controller.SetMakeupData({.layerId = 1, .brushMask = Resources::Load<Texture>("brush/brush")});
  // Makes sure that a real picture is in use and not a single pixel.
  ASSERT_GT(kit.CurrentBrush->mMaskWidth, 1);
  // The 16 pixel dab starts at 4 - 8 = -4, so the 8 pixels of the face meet only the middle half
  // of the brush.
  controller.UpdateBrushSize(2 * 8);
  kit.Paint(0.5f, 0.5f);
  EXPECT_TRUE(std::ranges::all_of(kit.CurrentCanvasLayer()->LayerPixels, [](Color32 pixel) { return pixel.a == 255; }));
  kit.IsEraseMode = true;
  kit.Paint(0.5f, 0.5f);
  EXPECT_TRUE(std::ranges::all_of(kit.CurrentCanvasLayer()->LayerPixels, [](Color32 pixel) { return pixel.a == 0; }));
}

TEST_F(GameMakeupControllerTest, ANewSkinIsKeptWhenNoKitOfOursCoversIt) {
  controller.SetMainGirlMakeupTarget(face);
  PaintAll(*controller.face.kit, 1, kLipstick);
  const Color32 tanned{150, 100, 70, 255};
  // Replaces the texture that the kit was showing. ResetMakeup must not put the older skin back
  // over it.
  material->SetTexture("_MainTex", Texture::Create({8, 8, std::vector(64, tanned)}));
  controller.ResetMakeup();
  EXPECT_EQ(Shown(), tanned);
}

}  // namespace
}  // namespace nuvo
