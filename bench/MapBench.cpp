/*
 * Starts the real game, takes it to the town's map and times frames while the left button drags
 * the map about. The way there is driven by steps of the engine: runUntil steps until the cover
 * page is up, a dispatched signal asks for the map, and runUntil steps again until dragging is
 * allowed. If either wait runs out, the benchmark is skipped with an error instead of timing the
 * wrong scene.
 */
#include <benchmark/benchmark.h>

#include <functional>

#include "app/Launch.h"
#include "engine/core/Log.h"
#include "engine/flow/Context.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/record/GameRecordStateModel.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/ContextRoot.h"

namespace nuvo {
namespace {

/// Whole frames of the town under a dragging mouse, at 1366 x 768: the game's update, the layout and the drawing. The
/// mouse sweeps 200 pixels to and fro, so the town moves in every frame.
void DragTheTown(benchmark::State& state) {
  Engine engine({.seed = 1, .virtualClock = true});
  Log::SetPrinting(false);
  Service<Preferences>().SetInt("GameAgeGateAgeKey", 6);
  bool ready = false;
  // Listening starts before the launch, so that the signal cannot pass unheard.
  GameApplication::InitDone().Listen(nullptr, [&] { ready = true; });
  LaunchGame("en_US");
  const auto runUntil = [&](const std::function<bool()>& done) {
    // Gives up after 3,600 steps. The condition is asked once more after the loop, so that success
    // in the very last step still counts.
    for (int frame = 0; frame < 60 * 60 && !done(); ++frame) {
      WaitForHttp(std::chrono::milliseconds(100));
      engine.Step();
    }
    return done();
  };
  if (!runUntil([&] { return ready && Scenes::Current() == "CoverPage"; }))
    return state.SkipWithError("the game did not start");

  Context& game = *ContextRoot::Find()->GetGameRoot()->GetContext();
  GameMainController& controller = game.Get<GameMainController>();
  game.Get<GameRecordStateModel>().flowStatus = FlowStatus::None;
  game.Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Map);
  if (!runUntil([&] { return Scenes::Current() == "Map" && controller.isCanDrag; }))
    return state.SkipWithError("the map did not open");

  Vec2 mouse(583, 300);
  InputFeed::MoveMouse(mouse);
  InputFeed::SetMouseButton(MouseButton::Left, true);
  // The press gets a frame of its own before the mouse first moves.
  engine.Step();
  float step = 4;
  for (auto _ : state) {
    // The turn comes one step past either end, so x runs from 579 to 787. At 787 the step becomes
    // -4, and the next x is 783, which is within the limits again, so the direction does not flip
    // twice.
    if (mouse.x > 783 || mouse.x < 583) step = -step;
    mouse.x += step;
    InputFeed::MoveMouse(mouse);
    engine.Step();
    DrawFrameOffscreen();
  }
  InputFeed::SetMouseButton(MouseButton::Left, false);
  // Lets the game see the release before the engine goes.
  engine.Step();
}
BENCHMARK(DragTheTown)->Name("Map/DragFrame")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace nuvo
