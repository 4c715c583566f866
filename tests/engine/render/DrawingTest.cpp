/*
 * Draws small scenes and compares single pixels, batch counts and pixel tallies with values worked
 * out by hand. The fixture supplies the screen and the camera, its two builders place sprites and
 * squares by their lower left corner, and overlays paint straight through the Batcher. A test then
 * draws with DrawFrameOffscreen and ReadOffscreenFrame, with TakeScreenshot, or with both where
 * the two ways must agree. World and picture share their axes: x runs right, y runs up from the
 * bottom row, and a smaller z is nearer to the camera.
 */
#include <numeric>
#include <ranges>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/FillCount.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/TextureStorage.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

std::shared_ptr<Texture> Plain(int side, Color32 color) {
  return Texture::Create({side, side, std::vector<Color32>(side * side, color)});
}

// Compares the colours as four-part vectors, so the differences of all channels add up. The limit
// of 0.02 is about five steps of 255 in one channel, which leaves room for rounding in blends but
// not for a wrong layer.
testing::AssertionResult Near(Color32 seen, Color32 expected) {
  if (glm::length(seen.ToColor().ToVec4() - expected.ToColor().ToVec4()) < 0.02f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fmt::format("saw {} {} {} {}", seen.r, seen.g, seen.b, seen.a);
}

// An overlay whose drawing a test supplies as a function. Set paint before the next frame is
// drawn, since calling an empty std::function throws. What paint captures by reference must
// outlive the overlay's last frame.
class PaintedOverlay : public CameraOverlay {
 public:
  bool IsDrawnBy(const Camera&) const override { return true; }
  int DrawOrder() const override { return order; }
  void Draw(Batcher& batcher) override { paint(batcher); }

  int order = 0;
  std::function<void(Batcher&)> paint;
};

/// A white screen of 64 x 64 pixels, in which a world unit is a pixel.
class DrawingTest : public EngineTest {
 protected:
  // The camera member below is built before this body runs, so the screen takes its size after the
  // camera exists.
  DrawingTest() { Screen::Resize({64, 64}); }

  // The 8 x 8 texture is stretched to the given size. Tests that need another picture replace the
  // sprite afterwards and keep the size and place.
  Ref<SpriteRenderer> AddSprite(Color32 color, Vec3 corner, Vec2 size) {
    const auto sprite = Node::Create("Sprite")->Add<SpriteRenderer>();
    sprite->sprite = Sprite::Create(Plain(8, color));
    sprite->size = size;
    // With the pivot at zero the node's position is the sprite's lower left corner, so a sprite at
    // (0, 24) of size 64 x 8 fills the rows 24 to 31.
    sprite->pivot = Vec2(0);
    sprite->GetNode().SetPosition(corner);
    return sprite;
  }

  // Builds two triangles that share the diagonal from corner 0 to corner 2, wound clockwise as the
  // camera sees them. There are no normals, so a test of lighting must add one for each of the
  // four vertices.
  Ref<MeshRenderer> AddSquare(std::string_view shader, Vec3 corner, float side) {
    const auto square = Node::Create("Square")->Add<MeshRenderer>();
    square->mesh = std::make_shared<Mesh>(Mesh{.positions = {{0, 0, 0}, {0, side, 0}, {side, side, 0}, {side, 0, 0}},
                                               .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                               .indices = {0, 1, 2, 0, 2, 3},
                                               .submeshes = {{0, 6}}});
    // The mesh is filled in by hand, so its bounds are measured here, once the positions are in
    // place.
    square->mesh->MeasureBounds();
    square->materials = {Material::Create(shader)};
    square->materials[0]->SetFloat("_Shade", 0);
    square->GetNode().SetPosition(corner);
    return square;
  }

  // The orthographic size is half the height seen: 2 x 32 units over 64 pixels is one unit a
  // pixel. Centred on (32, 32), the view puts the world point (x, y) on the pixel (x, y).
  Ref<Camera> camera = Build(R"({"position": [32, 32, -10],
      "Camera": {"orthographic": true, "orthographicSize": 32, "background": "#ffffff"}})")
                           ->Get<Camera>();
};

// From the back: the white background, green up to row 39, the red square, and a half-clear blue
// strip over the rows 24 to 31. The mesh lies between two sprites in depth, so sprites and meshes
// must sort against each other.
TEST_F(DrawingTest, SpritesMeshesAndOverlaysHideEachOtherAlikeWithEitherSmoothing) {
  AddSprite({0, 0, 255, 128}, {0, 24, 1}, {64, 8});
  AddSquare("Unlit", {16, 16, 2}, 32)->materials[0]->SetColor("_Color", kRed.ToColor());
  AddSprite(kGreen, {0, 0, 3}, {64, 40});
  // This sprite is the nearest and fills the screen, so any pixel that is not blue also shows that
  // the culling mask, with bit 3 cleared, keeps it out.
  AddSprite(kBlue, {0, 0, 0}, {64, 64})->GetNode().layer = 3;
  camera->cullingMask = ~(1 << 3);
  const auto overlay = Node::Create("Overlay")->Add<PaintedOverlay>();
  overlay->paint = [](Batcher& batcher) {
    batcher.PushClip(Mat4(1), {40, 40}, {44, 44});
    // The rectangle covers the whole screen, but the clip leaves only the pixels 40 to 43 each
    // way. Its depth of -500 must not make it vanish.
    batcher.DrawRect({.color = kBlue.ToColor()}, glm::translate(Mat4(1), {0, 0, -500}), {0, 0}, {64, 64});
  };

  DrawFrameOffscreen();
  for (const PixelBuffer& picture : {ReadOffscreenFrame(), TakeScreenshot()}) {
    EXPECT_TRUE(Near(picture.At(4, 60), kWhite));
    EXPECT_TRUE(Near(picture.At(4, 4), kGreen));
    EXPECT_TRUE(Near(picture.At(20, 20), kRed));
    // Blue with alpha 128 over red gives half of each, and over the green to the left of the
    // square (0, 127, 128).
    EXPECT_TRUE(Near(picture.At(20, 28), {127, 0, 128, 255}));
    // Stops short of the square's left edge at 16, so that a wrong pixel here comes from joining
    // the layers and not from the edge itself.
    for (int x = 0; x < 15; ++x) EXPECT_TRUE(Near(picture.At(x, 28), {0, 127, 128, 255})) << "a seam at " << x;
    EXPECT_TRUE(Near(picture.At(42, 42), kBlue));
    EXPECT_TRUE(Near(picture.At(45, 42), kRed));
  }
}

TEST_F(DrawingTest, OfOpaqueMeshesTheNearestShowsAndOfTwoAsNearTheNewest) {
  const auto square = [&](Vec3 corner, float side, Color32 color) {
    AddSquare("Unlit", corner, side)->materials[0]->SetColor("_Color", color.ToColor());
  };
  square({0, 0, 2}, 32, kRed);
  square({0, 0, 2}, 32, kBlue);  // In the same place, made after.
  square({32, 32, 1}, 24, kGreen);
  // Being made last must not help it: it shows at (52, 28), where nothing else lies, but at (28,
  // 28) it is under the blue square and at (40, 40) under the green one.
  square({24, 24, 3}, 32, kRed);  // Farther, made after.

  DrawFrameOffscreen();
  for (const PixelBuffer& picture : {ReadOffscreenFrame(), TakeScreenshot()}) {
    EXPECT_TRUE(Near(picture.At(16, 16), kBlue));
    EXPECT_TRUE(Near(picture.At(40, 40), kGreen));
    EXPECT_TRUE(Near(picture.At(28, 28), kBlue));
    EXPECT_TRUE(Near(picture.At(52, 28), kRed));
  }
}

// Handed over in parts, the first part's drawing would end just as the next target's begins, which is when Debian 12's
// llvmpipe may free that part's fence while its last drawing thread still holds it (docs/faults.md).
TEST_F(DrawingTest, TheMeshesLayerGoesToTheDrawingThreadsWholeWithEitherSmoothing) {
  // Four overlapping squares, each 8 pixels further along both axes and one unit deeper than the
  // one before.
  for (int k = 0; k < 4; ++k) AddSquare("Unlit", {8.f * k, 8.f * k, 2.f + k}, 24);
  // Static because the lambda below has to become a plain function pointer and so can capture
  // nothing. It is set to zero separately, since a static keeps its value when the test is
  // repeated in one process.
  static int handedOver;
  handedOver = 0;
  const auto flush = std::exchange(epoxy_glFlush, [] { ++handedOver; });
  DrawFrameOffscreen();
  TakeScreenshot();
  // The pointer is global, so it is put back before the check, for whatever is drawn after this
  // test.
  epoxy_glFlush = flush;
  EXPECT_EQ(handedOver, 0);
}

TEST_F(DrawingTest, WhatTheMeshesHideIsDrawnOnceUnderTheirLayerAndStillInItsOrder) {
  AddSquare("Unlit", {16, 16, 2}, 32)->materials[0]->SetColor("_Color", kRed.ToColor());
  AddSquare("Unlit", {0, 56, 20}, 8)->materials[0]->SetColor("_Color", kGreen.ToColor());  // Far back, elsewhere.
  // Centred on its pivot, it spans x 8 to 56 and y 12 to 50, so it sticks out on all four sides of
  // the red square, which spans 16 to 48.
  const auto hidden = AddSprite(kBlue, {32, 31, 5}, {48, 38});  // Behind the red square alone, as it turns.
  hidden->pivot = Vec2(.5f);
  hidden->facesCamera = true;
  AddSprite({255, 0, 0, 128}, {0, 4, 1}, {64, 12});        // In front of the red square and of the sprites.
  AddSprite(kBlue, {0, 0, 5}, {8, 10})->sortingOrder = 1;  // Behind, but after the one in front, which it covers.

  // Measures one frame's pixels of the Room kind. The tally is read before it is stopped.
  const auto roomPixels = [&] {
    fill::Start();
    DrawFrameOffscreen();
    const double pixels = fill::Take().pixels[int(FillKind::Room)];
    fill::Stop();
    return pixels;
  };
  const double withIt = roomPixels();
  hidden->GetNode().SetActive(false);
  // The difference is the sprite's whole area, 1824 pixels, although the red square covers 1024 of
  // them: the tally counts what is drawn, seen or not. Drawing it twice would give 3648.
  EXPECT_NEAR(withIt - roomPixels(), 48 * 38, 1) << "what the meshes hide was drawn at their layer's scale, or twice";
  hidden->GetNode().SetActive(true);

  DrawFrameOffscreen();
  for (const PixelBuffer& picture : {ReadOffscreenFrame(), TakeScreenshot()}) {
    EXPECT_TRUE(Near(picture.At(32, 32), kRed));
    EXPECT_TRUE(Near(picture.At(52, 30), kBlue));
    // Row 15 is just below the red square, so the hidden sprite shows there under the half-clear
    // red strip of the rows 4 to 15.
    EXPECT_TRUE(Near(picture.At(32, 15), {128, 0, 127, 255}));
    // The blue sprite lies at z 5 and the strip at z 1, yet its higher sorting order puts it on
    // top.
    EXPECT_TRUE(Near(picture.At(4, 6), kBlue)) << "drawn before what it covers";
    EXPECT_TRUE(Near(picture.At(4, 60), kGreen));
  }
}

TEST_F(DrawingTest, PaintShowsOnAFaceAndExtraMaterialsDrawItAgain) {
  const auto face = AddSquare("Toon/Face", {0, 0, 0}, 64);
  const auto paint = Texture::Create(128, 128, AlphaMode::Premultiplied);
  // Taken before the first call of OwnMaterial, which gives the face a clone of its own. Asked for
  // later, there would be nothing to compare the clone with.
  const auto shared = face->SharedMaterial();
  face->OwnMaterial()->SetColor("_Color", kGreen.ToColor());
  EXPECT_TRUE(face->OwnMaterial() != shared && face->OwnMaterial()->name.find("Clone") != std::string::npos);
  face->OwnMaterial()->SetColor("_Discolor", Color::White().WithAlpha(0));
  face->OwnMaterial()->SetTexture("_DetailTex1", paint);
  EXPECT_TRUE(Near(TakeScreenshot().At(50, 10), kGreen));

  std::ranges::fill(paint->EditPixels(), Color32{128, 0, 0, 128});
  // All the pixels were changed but only the texels 90 to 109 by 10 to 29 are marked. At two
  // texels a pixel these are the pixels 45 to 54 by 5 to 14, so (50, 10) changes and (10, 50)
  // keeps its old green. Premultiplied red of 128 is added as it is to the 127 of green that alpha
  // 128 lets through.
  paint->MarkChanged({90, 10, 20, 20});
  EXPECT_TRUE(Near(TakeScreenshot().At(50, 10), {128, 127, 0, 255}));
  EXPECT_TRUE(Near(TakeScreenshot().At(10, 50), kGreen)) << "more than the marked area was uploaded";

  // The mesh has a single submesh, so the second material draws the same triangles again, half
  // blue over the green.
  face->materials.push_back(Material::Create("Unlit/Transparent"));
  face->materials[1]->SetColor("_Color", {0, 0, 1, .5f});
  EXPECT_TRUE(Near(TakeScreenshot().At(10, 50), {0, 128, 128, 255}));
}

TEST_F(DrawingTest, AFaceShowsTheLayersItHasThePaintOverTheDecal) {
  // With one layer only, it alone is read, from the first free unit.
  const auto decal = Plain(8, kBlue), paint = Texture::Create(8, 8, AlphaMode::Premultiplied);
  std::ranges::fill(paint->EditPixels(), Color32{128, 0, 0, 128});
  // The both-layers case fixes the order: the decal's blue hides the green, then the half-clear
  // paint leaves 127 of that blue. With the order turned round, the opaque decal would hide the
  // paint.
  const struct {
    bool decal, paint;
    Color32 seen;
  } kCases[] = {{false, false, kGreen},
                {true, false, kBlue},
                {false, true, {128, 127, 0, 255}},
                {true, true, {128, 0, 127, 255}}};
  const auto face = AddSquare("Toon/Face", {0, 0, 0}, 64);
  face->materials[0]->SetColor("_Color", kGreen.ToColor());
  for (const auto& layers : kCases) {
    // One material serves all the cases, so a missing layer is set to null to take away what the
    // case before left there.
    face->materials[0]->SetTexture("_DetailTex3", layers.decal ? decal : nullptr);
    face->materials[0]->SetTexture("_DetailTex1", layers.paint ? paint : nullptr);
    EXPECT_TRUE(Near(TakeScreenshot().At(32, 32), layers.seen))
        << "decal " << layers.decal << ", paint " << layers.paint;
  }
}

TEST_F(DrawingTest, AGlossySurfaceShowsItsHighlightAndAMatteOneNone) {
  const auto square = AddSquare("Toon", {0, 0, 0}, 64);
  square->mesh->normals.assign(4, glm::normalize(Vec3(0, .52f, -.854f)));  // Towards the light's highlight.
  square->materials[0]->SetColor("_Color", {.5f, .5f, .5f, 1});
  // Without gloss the base colour of a half comes out as 128. Full gloss adds 51 steps, a fifth of
  // the range, to each colour channel.
  for (const auto [gloss, seen] : {std::pair(0.f, Color32{128, 128, 128, 255}), {1.f, {179, 179, 179, 255}}}) {
    square->materials[0]->SetFloat("_Gloss", gloss);
    EXPECT_TRUE(Near(TakeScreenshot().At(32, 32), seen)) << "gloss " << gloss;
  }
}

// Each round fills the screen with 64 textures of a side one texel longer than in the last, then
// destroys them. If their places were kept, 512 textures would pile up over the eight rounds.
TEST_F(DrawingTest, SmallTexturesShareABatchAndGiveTheirPlaceBack) {
  for (int round = 0; round < 8; ++round) {
    std::vector<Ref<SpriteRenderer>> sprites;
    for (int k = 0; k < 64; ++k) {
      sprites.push_back(AddSprite(kRed, {k % 8 * 8, k / 8 * 8, 0}, {8, 8}));
      sprites.back()->sprite = Sprite::Create(Plain(150 + round, (k + round) % 2 ? kRed : kBlue));
    }
    // The batch count is a running total, so only the difference across the screenshot tells what
    // this picture took.
    const int64_t before = Batcher::BatchCount();
    const PixelBuffer picture = TakeScreenshot();
    EXPECT_LE(Batcher::BatchCount() - before, 3);
    // The pixels 7 and 8 are the last of one sprite and the first of the next, of the other
    // colour, so a texture that bled into its neighbour would show here.
    EXPECT_TRUE(Near(picture.At(7, 7), round % 2 ? kRed : kBlue));
    EXPECT_TRUE(Near(picture.At(8, 7), round % 2 ? kBlue : kRed));
    for (SpriteRenderer* sprite : sprites) sprite->GetNode().Destroy();
    // Lets the destroyed nodes go before the next round asks for room.
    RunFrames();
  }
}

// The 160 sprites alternate between the shared background and an icon with a texture of its own,
// so breaking the batch at each change of texture would take 160 batches.
TEST_F(DrawingTest, AScreenOfButtonsWithDifferentIconsIsOneBatch) {
  const auto background = Plain(224, kBlue);
  for (int k = 0; k < 80; ++k) {
    const Vec3 corner(k % 10 * 6, k / 10 * 8, 0);
    AddSprite(kBlue, corner, {6, 8})->sprite = Sprite::Create(background);
    // The icon has the same depth as its background and is inset by one pixel, so (0, 0) shows the
    // button's rim and (2, 2) the icon, which must come out on top.
    AddSprite(kRed, corner + Vec3(1, 1, 0), {4, 6})->sprite = Sprite::Create(Plain(160, kRed));
  }
  const int64_t before = Batcher::BatchCount();
  const PixelBuffer picture = TakeScreenshot();
  EXPECT_LE(Batcher::BatchCount() - before, 2);
  EXPECT_TRUE(Near(picture.At(0, 0), kBlue));
  EXPECT_TRUE(Near(picture.At(2, 2), kRed));
}

TEST_F(DrawingTest, OneBatchShowsAPictureWholeAndShrunkAndAPlainColour) {
  PixelBuffer checks{48, 48, std::vector<Color32>(48 * 48)};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) checks.pixels[y * 48 + x] = (x + y) % 2 ? kWhite : Color32{0, 0, 0, 255};
  const auto texture = Texture::Create(checks);
  const auto overlay = Node::Create("Overlay")->Add<PaintedOverlay>();
  overlay->paint = [&](Batcher& batcher) {
    batcher.DrawRect({texture.get()}, Mat4(1), {0, 0}, {48, 48});
    batcher.DrawRect({texture.get()}, Mat4(1), {48, 48}, {64, 64});  // Three texels to a pixel.
    batcher.DrawRect({.color = kRed.ToColor()}, Mat4(1), {48, 0}, {64, 16});
  };

  const PixelBuffer picture = TakeScreenshot();
  EXPECT_NE(picture.At(10, 10).r, picture.At(11, 10).r);
  // At three texels to a pixel, a pixel's centre falls on the middle of a texel: the first one
  // spans the texels 0 to 3 and its centre is at 1.5. Read from the full-size level it would be
  // pure black or white, so grey shows that a smaller level was used.
  for (const auto [x, y] : {std::pair(50, 50), {51, 50}, {56, 60}, {61, 57}})
    EXPECT_TRUE(Near(picture.At(x, y), {128, 128, 128, 255})) << x << ", " << y;
  EXPECT_TRUE(Near(picture.At(56, 8), kRed));
}

TEST_F(DrawingTest, APictureLeaningAwayIsReadFromSmallerLevelsWhereItShrinks) {
  // Its near edge is drawn at its size and its far one three times shrunk, which a spread even over the picture would
  // take for 48 texels over 27 rows: under two.
  PixelBuffer checks{48, 48, std::vector<Color32>(48 * 48)};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) checks.pixels[y * 48 + x] = (x + y) % 2 ? kWhite : Color32{0, 0, 0, 255};
  const auto floor = AddSprite(kWhite, {8, 0, 0}, {48, 48});
  floor->sprite = Sprite::Create(Texture::Create(checks));
  // Leaning by 60 degrees lifts the top edge to 24 units and pushes it about 41.6 units away. From
  // about 55.4 units off, that edge lands near row 27.
  floor->GetNode().SetLocalEuler({60, 0, 0});
  camera->orthographic = false;
  camera->GetNode().SetPosition({32, 32, -32 / std::tan(glm::radians(30.f))});  // A unit a pixel where it stands.

  const PixelBuffer picture = TakeScreenshot();
  // These rows lie just under the far edge, where about three texels fall on a row, so the checks
  // must have blended to grey.
  for (int y = 22; y < 26; ++y)
    for (int x = 20; x < 44; ++x) EXPECT_TRUE(Near(picture.At(x, y), {128, 128, 128, 255})) << x << ", " << y;
  // At the near edge a texel is about a pixel, so black and white must still stand apart in each
  // row.
  for (int y = 0; y < 4; ++y) {
    const auto [darkest, lightest] = std::ranges::minmax(
        std::views::iota(12, 44) | std::views::transform([&](int x) { return picture.At(x, y).r; }));
    EXPECT_GT(lightest - darkest, 100) << "row " << y << " is not read from the largest level";
  }
}

TEST_F(DrawingTest, PicturesOfTheSameBytesAreHeldOnceUntilOneIsDrawnOn) {
  // Too big for the atlas, as a doll's pictures are.
  const auto encode = [](Color32 color) { return EncodePng({320, 320, std::vector<Color32>(320 * 320, color)}); };
  // The two are encoded and loaded separately, so only their equal bytes can bring them together.
  const auto left = Texture::FromBytes(encode(kRed), "left"), right = Texture::FromBytes(encode(kRed), "right");
  const auto other = Texture::FromBytes(encode(kBlue), "other");
  AddSprite(kRed, {0, 0, 0}, {32, 64})->sprite = Sprite::Create(left);
  AddSprite(kRed, {32, 0, 0}, {32, 64})->sprite = Sprite::Create(right);
  // Draws the sprites, so that the textures are in use before their storage is compared.
  TakeScreenshot();
  const GLuint shared = gl::TextureStorage::Alone(*left).texture;
  EXPECT_EQ(gl::TextureStorage::Alone(*right).texture, shared);
  EXPECT_NE(gl::TextureStorage::Alone(*other).texture, shared);

  // Drawing on one picture must part it from the other: the left one turns green in a texture of
  // its own, while the right one stays red.
  std::ranges::fill(left->EditPixels(), kGreen);
  left->MarkChanged();
  const PixelBuffer picture = TakeScreenshot();
  EXPECT_TRUE(Near(picture.At(10, 10), kGreen));
  EXPECT_TRUE(Near(picture.At(50, 10), kRed));
  EXPECT_NE(gl::TextureStorage::Alone(*left).texture, shared);
}

// The capture shows the 64 units on 32 pixels, so the strip of 16 units fills the rows 0 to 7. PNG
// stores its rows from the top, so a missed flip would swap the checks at the rows 2 and 30.
TEST_F(DrawingTest, ACaptureKeepsItsAlphaAndItsWayUpThroughAPng) {
  AddSprite({255, 0, 0, 128}, {0, 0, 0}, {64, 16});
  const auto decoded = DecodePicture(camera->Capture(32, 32, true)->EncodePng());
  ASSERT_TRUE(decoded);
  // The colour comes back as full red with alpha 128, not multiplied down to 128.
  EXPECT_TRUE(Near(decoded->At(16, 2), {255, 0, 0, 128}));
  EXPECT_EQ(decoded->At(16, 30).a, 0);
  EXPECT_TRUE(Near(camera->Capture(32, 32)->StraightPixels().At(16, 30), kWhite));
}

TEST_F(DrawingTest, AnEffectFadesFromATargetToTheCamerasPicture) {
  const auto old = Texture::CreateTarget(64, 64);
  camera->target = old;
  camera->background = kRed.ToColor();
  // Draws the red picture into the target at once. The target is then taken off again, so that
  // later pictures go to the screen.
  camera->Render();
  camera->target = nullptr;
  camera->background = kBlue.ToColor();

  // The chained assignment leaves the material in fade, not the effect that was added.
  const auto fade = camera->GetNode().Add<CameraEffect>()->material = Material::Create("Screen/Crossfade");
  fade->SetTexture("_tex1", old);
  fade->SetFloat("_now", .5f);
  EXPECT_TRUE(Near(TakeScreenshot().At(5, 5), {128, 0, 128, 255}));
  // The effect only reads the old picture, so the target must still be red afterwards.
  EXPECT_TRUE(Near(old->Pixels()[0], kRed));
}

TEST_F(DrawingTest, ThePixelsOfEachKindOfDrawAreCountedAsTheyAreClipped) {
  AddSprite(kGreen, {0, 0, 3}, {64, 32});
  const auto glow = Plain(8, kWhite);
  glow->name = "glow";
  const auto behind = Node::Create("Behind")->Add<PaintedOverlay>();
  behind->order = -1;
  behind->paint = [](Batcher& batcher) { batcher.DrawRect({.color = kBlue.ToColor()}, Mat4(1), {0, 0}, {64, 64}); };
  const auto front = Node::Create("Front")->Add<PaintedOverlay>();
  front->paint = [&](Batcher& batcher) {
    batcher.DrawRect({glow.get()}, Mat4(1), {0, 0}, {16, 16});
    // The clip comes after the glow, so it narrows only the red rectangle, from 32 x 32 to 16 x 32
    // pixels.
    batcher.PushClip(Mat4(1), {0, 0}, {16, 64});
    batcher.DrawRect({.color = kRed.ToColor()}, Mat4(1), {0, 0}, {32, 32});
  };

  fill::Start();
  DrawFrameOffscreen();
  DrawFrameOffscreen();
  const FillTally tally = fill::Take();
  fill::Stop();
  EXPECT_EQ(tally.frames, 2);
  EXPECT_EQ(tally.screenPixels, 2 * 64 * 64);
  // Everything is doubled for two frames. The first slot takes the sprite and the overlay of order
  // -1, 2048 + 4096 pixels a frame, though one covers the other; the fifth takes the clipped
  // rectangle's 512 and the seventh the glow's 256.
  const std::array<double, kFillKinds> expected{2 * (64 * 32 + 64 * 64), 0, 0, 0, 2 * 16 * 32, 0, 2 * 16 * 16};
  for (int kind = 0; kind < kFillKinds; ++kind)
    EXPECT_NEAR(tally.pixels[kind], expected[kind], 1) << NameOf(FillKind(kind));
}

// Draws each picture twice, once as two whole triangles and once through DrawQuad, which may leave
// out its empty parts. The second must shade fewer pixels and still match the first.
TEST_F(DrawingTest, APictureMostlyEmptyIsDrawnOnlyWhereItShowsAndLooksTheSame) {
  struct Case {
    const char* what;
    int side;
    std::function<Color32(Vec2, int, int)> paint;  ///< From the picture's centre, and at a pixel.
    float turn, size;                              ///< Of the quad around the screen's centre.
    double least;                                  ///< Of the screen that what shows covers.
    int levels;  ///< By which a pixel may differ, where corners inside the picture make the
                 ///< driver work out its texture coordinate a hair differently.
  } cases[] = {
      // Twice the screen's size, in the atlas: its corners show nothing.
      {"a disc", 128,
       [](Vec2 p, int x, int y) { return glm::length(p) < 44 ? Color32{255, uint8_t(x), uint8_t(y), 200} : Color32{}; },
       0, 64, glm::pi<double>() * 22 * 22, 0},
      // A glow, whose colour falls straight from its centre to its rim, drawn as a cone of shades.
      {"a glow", 128,
       [](Vec2 p, int, int) {
         // Alpha falls from 242 at the centre to nothing at 60 texels. The max keeps it from going
         // negative beyond the rim, and the added half makes the cast round instead of cutting
         // off.
         return Color32{255, 240, 200, uint8_t(242 * std::max(0.f, 1 - glm::length(p) / 60) + .5f)};
       },
       0, 64, glm::pi<double>() * 28 * 28, 2},
      // Too big for the atlas, on a turned quad that overflows the screen: the gaps between the beams are left out.
      {"rays", 320,
       [](Vec2 p, int x, int y) {
         // Folds the angle onto the nearest of twelve beams, 30 degrees apart, so one comparison
         // serves them all. A beam reaches 0.06 radians to either side. The texel's x and y go
         // into its colour, so a slipped texture coordinate shows as a wrong colour.
         const float angle = std::remainder(std::atan2(p.y, p.x), glm::pi<float>() / 6);
         const bool shows = glm::length(p) < 24 || (glm::length(p) < 160 && std::abs(angle) < .06f);
         return shows ? Color32{255, uint8_t(x), uint8_t(y), 200} : Color32{};
       },
       20, 150, glm::pi<double>() * 12 * 12, 1},
  };
  for (const Case& c : cases) {
    PixelBuffer picture{c.side, c.side, std::vector<Color32>(size_t(c.side) * c.side)};
    for (int y = 0; y < c.side; ++y)
      for (int x = 0; x < c.side; ++x)
        picture.pixels[size_t(y) * c.side + x] = c.paint(Vec2(x, y) + .5f - float(c.side) / 2, x, y);
    const auto texture = Texture::Create(picture);
    const auto overlay = Node::Create("Overlay")->Add<PaintedOverlay>();
    static constexpr uint16_t kQuad[] = {0, 1, 2, 0, 2, 3};
    std::array<BatchVertex, 4> corners;
    const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int k = 0; k < 4; ++k) {
      // Scales a corner around the centre, then turns it. For size 64 without a turn, the uv (0,
      // 0) gives (-32, -32) and lands on the pixel (0, 0).
      const Vec2 out = (uvs[k] - .5f) * c.size, turn(std::cos(glm::radians(c.turn)), std::sin(glm::radians(c.turn)));
      const Vec2 along(out.x * turn.x - out.y * turn.y, out.x * turn.y + out.y * turn.x);
      corners[size_t(k)] = {Vec3(Vec2(32) + along, 0), uvs[k]};
    }
    bool trimmed = true;
    // Reads trimmed by reference, so draw can switch between the two ways without a new overlay.
    overlay->paint = [&](Batcher& batcher) {
      trimmed ? batcher.DrawQuad({texture.get()}, corners) : batcher.DrawTriangles({texture.get()}, corners, kQuad);
    };
    auto draw = [&](bool trim) {
      trimmed = trim;
      fill::Start();
      PixelBuffer screen = TakeScreenshot();
      const FillTally tally = fill::Take();
      // Adds up all the kinds. The start value is a double, since std::accumulate sums in its type
      // and an integer would drop the fractions.
      const double shaded = std::accumulate(tally.pixels.begin(), tally.pixels.end(), 0.);
      fill::Stop();
      return std::pair(screen, shaded);
    };

    const auto [whole, wholePixels] = draw(false);
    const auto [part, partPixels] = draw(true);
    // Each quad covers the whole screen, even the turned one: its sides lie 75 pixels from the
    // centre and the screen's corners only about 45.
    EXPECT_NEAR(wholePixels, 64 * 64, 1) << c.what;
    EXPECT_LE(partPixels, 64 * 64 * 0.85) << c.what << ": the empty parts were drawn";
    // For the disc the least is its own area: 44 texels drawn at half size are 22 pixels of
    // radius, about 1521 pixels.
    EXPECT_GE(partPixels, c.least) << c.what << ": some of what shows was left out";
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const Color32 a = whole.At(x, y), b = part.At(x, y);
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
          ASSERT_LE(std::abs(a.*channel - b.*channel), c.levels) << c.what << " at " << x << ", " << y;
      }
    // The overlay's paint refers to variables of this pass of the loop, so it has to be gone
    // before they are.
    overlay->GetNode().DestroyNow();
  }
}

TEST_F(DrawingTest, ScreenPointsAndRaysAgreeWithWhatIsDrawn) {
  Screen::Resize({96, 64});
  camera->GetNode().SetEuler({10, 20, 0});
  camera->GetNode().SetPosition({0, 20, -50});
  AddSprite(kRed, {28, 20, 0}, {6, 6});
  // At 3:2, a camera kept as wide as at 2:1 shows things three quarters as big.
  for (const float narrowestAspect : {0.f, 2.f})
    for (const bool orthographic : {true, false}) {
      camera->orthographic = orthographic;
      camera->narrowestAspect = narrowestAspect;
      // The middle of the sprite, whose corner is at (28, 20) and whose sides are 6. The point's z
      // carries the depth that ScreenToWorldPoint needs to find the way back.
      const Vec3 middle(31, 23, 0), point = camera->WorldToScreenPoint(middle);
      EXPECT_TRUE(Near(TakeScreenshot().At(int(point.x), int(point.y)), kRed));
      EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(point), middle), 1e-3f);
      const Ray ray = camera->ScreenPointToRay(point);
      // The ray is asked for the point at the plain distance from its origin, so this also holds
      // its direction to unit length.
      EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, middle)), middle), 1e-3f);

      // How many pixels a step of one unit to the camera's right covers, under the settings at the
      // time of the call.
      const auto across = [&] {
        return glm::distance(Vec2(camera->WorldToScreenPoint(middle)),
                             Vec2(camera->WorldToScreenPoint(middle + camera->GetNode().Right())));
      };
      const float widened = across();
      camera->narrowestAspect = 0;
      // The width is held at 2:1, so 96 pixels across stand for a view 48 high, and 48 / 64 is the
      // three quarters expected.
      EXPECT_NEAR(widened / across(), narrowestAspect > 0 ? .75f : 1.f, 1e-3f);
    }
}

}  // namespace
}  // namespace nuvo
