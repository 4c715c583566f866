#include <benchmark/benchmark.h>

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace nuvo {
namespace {

struct Counter : Component {
  void Update() override { ++frames; }
  Routine Count() {
    for (;; co_await NextFrame()) ++frames;
  }
  int frames = 0;
};

/// 2,000 nodes that update, in groups of ten; each group has a tween and a routine running.
void UpdateNodes(benchmark::State& state) {
  Engine engine({.virtualClock = true});
  for (int group = 0; group < 200; ++group) {
    const Ref<Node> parent = Node::Create("Group");
    const Ref<Counter> counter = parent->Add<Counter>();
    counter->Run(counter->Count());
    MoveTo(parent, Vec3(1), 1, Ease::InOutSine).PingPong();
    for (int child = 1; child < 10; ++child) Node::Create("Child", parent)->Add<Counter>();
  }
  for (auto _ : state) engine.Step();
}
BENCHMARK(UpdateNodes)->Name("Frame/Update2000Nodes")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nuvo
