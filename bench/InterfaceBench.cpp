/*
 * Times an interface of 150 icon buttons, once for drawing it and once for finding what lies under
 * a point. Both benchmarks fill the canvas through FillScreenWithButtons, which needs an Engine to
 * exist first. The drawing benchmark also reports how many batches a frame takes.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointers.h"

namespace nuvo {
namespace {

/// 300 images: 150 buttons, each with one of the kit's icons.
void FillScreenWithButtons() {
  Instantiate("ui/UICamera");
  const Ref<Node> canvas = Instantiate("ui/Canvas");
  const auto icons = Resources::List("ui/icon", ".png");
  for (int i = 0; i < 150; ++i) {
    const Ref<Node> button = Instantiate("ui/RoundButton", canvas);
    button->GetRect().SetSize(Vec2(76));
    // Fifteen columns by ten rows about the anchor, 76 apart like the buttons' size, so that they
    // touch without overlapping. Column 0 is at -7 x 76 = -532 and column 14 at 532.
    button->GetRect().SetAnchoredPosition((Vec2(i % 15, i / 15) - Vec2(7, 4.5)) * 76.f);
    button->FindChild("Icon")->Get<Image>()->LoadSprite(icons.at(i % icons.size()));
  }
}

void Draw300Images(benchmark::State& state) {
  Engine engine;
  FillScreenWithButtons();
  DrawFrameOffscreen();
  // The count is a running total, so the frame drawn above is subtracted and the rest is shared
  // out over the timed frames.
  const int64_t before = Batcher::BatchCount();
  for (auto _ : state) DrawFrameOffscreen();
  state.counters["batches"] = double(Batcher::BatchCount() - before) / double(state.iterations());
}
BENCHMARK(Draw300Images)->Unit(benchmark::kMillisecond)->UseRealTime();

void HitTest300Images(benchmark::State& state) {
  Engine engine;
  FillScreenWithButtons();
  for (auto _ : state) benchmark::DoNotOptimize(Pointers::HitTest({1, 1}));
}
BENCHMARK(HitTest300Images)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuvo
