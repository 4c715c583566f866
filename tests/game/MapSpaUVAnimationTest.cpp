/*
 * Runs the texture scroll frame by frame for several speeds and checks its offset, its wrapping
 * and that the original material stays untouched.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

class MapSpaUVAnimationTest : public EngineTest {};

TEST_F(MapSpaUVAnimationTest, ScrollsOneWidthInSpeedSecondsAndWrapsToTheOtherEnd) {
  struct Case {
    // A piece of JSON put into the component's object as it stands, hence the leading comma; empty
    // leaves the default speed.
    const char* speed;
    double seconds;
    float offset, wrapsTo;
  };
  // Below 0 an offset becomes 1, above 1 it becomes 0: the default's first frame already wraps.
  for (const Case each : {Case{"", 1, 0.8f, 1},
                          {"", 3, 0.4f, 1},
                          {"", 5.5, 0.9f, 1},
                          {R"(, "speed": 2)", 1, 0.5f, 0},
                          {R"(, "speed": 2)", 2.5, 0.25f, 0}}) {
    SCOPED_TRACE(testing::Message() << "speed" << each.speed << " after " << each.seconds << " s");
    const Ref<Node> node = Build(fmt::format(R"({{"MeshRenderer": {{"materials": [{{"shader": "Unlit"}}]}},
                                                 "MapSpaUVAnimation": {{"spaMeshRenderer": "."{}}}}})",
                                             each.speed));
    const MeshRenderer& renderer = *node->Get<MeshRenderer>();
    // Taken before the first frame, while the renderer still has the material it was built with.
    const auto shared = renderer.SharedMaterial();
    float offset = 0;
    for (int frame = 0; frame < int(each.seconds / Engine::kFrameSeconds + 0.5); ++frame) {
      RunFrames();
      const float before = std::exchange(offset, renderer.SharedMaterial()->GetFloat("_OffsetU"));
      // A jump of more than half a width in one frame can only be a wrap, and it must land exactly
      // on the end.
      if (std::abs(offset - before) > 0.5f) ASSERT_EQ(offset, each.wrapsTo) << "frame " << frame;
      ASSERT_GE(offset, 0);
      ASSERT_LE(offset, 1);
      ASSERT_EQ(renderer.SharedMaterial()->GetFloat("_OffsetV"), 0);
    }
    EXPECT_NEAR(offset, each.offset, 0.02);  // Each wrap loses up to a frame's step.
    EXPECT_EQ(shared->GetFloat("_OffsetU"), 0) << "a material that others may share is left as it was";
    node->DestroyNow();
  }
}

}  // namespace
}  // namespace nuvo
