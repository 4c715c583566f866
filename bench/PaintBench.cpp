#include <benchmark/benchmark.h>
#include <pixman.h>

#include <utility>

#include "engine/render/Material.h"
#include "minigames/beauty/paint/NuvoMakeupPaintKit.h"

namespace nuvo {
namespace {

constexpr int kSide = 1024, kDab = 65;

/// Half transparent and never flat, so that neither side can skip any pixel.
PixelBuffer Noise(int side) {
  PixelBuffer picture{side, side};
  for (int i = 0; i < side * side; ++i)
    picture.pixels.push_back(
        {uint8_t(i * 7 % 100), uint8_t(i * 5 % 100), uint8_t(i % 100), uint8_t(100 + i * 3 % 100)});
  return picture;
}

void FillLayer(NuvoMakeupPaintKit& kit, int layerId) {
  kit.SetCurrentCanvasLayer(layerId);
  kit.CurrentBrush->SetSize(2 * kit.TargetTexture()->Width());
  kit.Paint(0.5f, 0.5f);
  kit.PaintEnd();
  kit.CurrentBrush->SetSize(kDab);
}

/// Two layers, both painted all over.
void SetUp(NuvoMakeupPaintKit& kit, int side) {
  const auto material = Material::Create("Toon");
  const auto picture = Texture::Create(Noise(side));
  material->SetTexture("_MainTex", picture);
  kit.Init(material);
  kit.CurrentBrush.emplace(Texture::Create(Noise(128)));
  kit.CurrentPaintMask.emplace(picture);
  kit.CurrentPattern.emplace(picture);
  FillLayer(kit, 2);
  FillLayer(kit, 1);
}

/// Where a finger lays its dabs: a quarter of the dab's radius apart, in rows that sweep the whole canvas, so that a
/// dab meets pixels partly in the cache, as in play, and not the same pixels every time.
class Finger {
 public:
  explicit Finger(int side) : side_(side) {}

  /// The next dab's top left corner, in pixels.
  std::pair<int, int> Next() {
    const std::pair<int, int> corner{x_, y_};
    x_ += kDab / 8;
    if (x_ + kDab > side_) {
      x_ = 0;
      y_ = y_ + 2 * kDab > side_ ? 0 : y_ + kDab;
    }
    return corner;
  }

 private:
  int side_, x_ = 0, y_ = 0;
};

void Dab(benchmark::State& state, int side) {
  NuvoMakeupPaintKit kit;
  SetUp(kit, side);
  Finger finger(side);
  const auto centre = [side](int corner) { return (float(corner) + kDab / 2.f) / float(side); };
  for (auto _ : state) {
    const auto [x, y] = finger.Next();
    kit.Paint(centre(x), centre(y));
    kit.PaintEnd();
  }
}
BENCHMARK_CAPTURE(Dab, , kSide)->Name("Paint/Dab65")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Dab, , 2 * kSide)->Name("Paint/Dab65On2048")->Unit(benchmark::kMicrosecond);

/// A finger's stroke: ten points 10 pixels apart, each with its filling dabs.
void Stroke(benchmark::State& state, int side) {
  NuvoMakeupPaintKit kit;
  SetUp(kit, side);
  const float step = 10.f / float(side);
  for (auto _ : state) {
    for (int point = 0; point < 10; ++point) kit.Paint(0.4f + step * float(point), 0.6f);
    kit.PaintEnd();
  }
}
BENCHMARK_CAPTURE(Stroke, , kSide)->Name("Paint/Stroke65")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Stroke, , 2 * kSide)->Name("Paint/Stroke65On2048")->Unit(benchmark::kMicrosecond);

/// The yardstick: one masked OVER of the same square, laid where the finger lays the dab.
void PixmanDab(benchmark::State& state) {
  using Picture = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;
  const auto wrap = [](pixman_format_code_t format, PixelBuffer& buffer, int bytesPerPixel) {
    return Picture(pixman_image_create_bits(format, kSide, kSide, reinterpret_cast<uint32_t*>(buffer.pixels.data()),
                                            kSide * bytesPerPixel),
                   pixman_image_unref);
  };
  PixelBuffer colors = Noise(kSide), alphas = colors, canvas = colors;
  const Picture source = wrap(PIXMAN_a8r8g8b8, colors, 4), mask = wrap(PIXMAN_a8, alphas, 1),
                target = wrap(PIXMAN_a8r8g8b8, canvas, 4);
  Finger finger(kSide);
  for (auto _ : state) {
    const auto [x, y] = finger.Next();
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), x, y, x, y, x, y, kDab, kDab);
  }
}
BENCHMARK(PixmanDab)->Name("Paint/PixmanDab65")->Unit(benchmark::kMicrosecond);

/// The worst case: the layer is full, and so is the one that stays.
void ClearLayer(benchmark::State& state) {
  NuvoMakeupPaintKit kit;
  SetUp(kit, kSide);
  for (auto _ : state) {
    kit.ResetCurrentLayer();
    state.PauseTiming();
    FillLayer(kit, 1);
    state.ResumeTiming();
  }
}
BENCHMARK(ClearLayer)->Name("Paint/ClearLayer")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvo
