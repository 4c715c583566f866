/*
 * Runs whole bakes in a temporary project and checks which files land in the baked folder and
 * which failures come back. A test writes sources below content/, calls BakeWith, which hands the
 * steps to Bake on three threads, and then looks under baked_. An empty result means that no job
 * failed. The folder lasts for the whole test, so a second bake meets the outputs and the manifest
 * of the first; the tests of rerunning and of removal depend on that.
 */
#include <gmock/gmock.h>
#include <stb/stb_image.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "tools/bake/Baker.h"
#include "tools/bake/copies/CopyStep.h"
#include "tools/bake/pictures/Bitmap.h"
#include "tools/bake/pictures/PictureStep.h"

namespace nuvo::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeTest : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view text) { Outputs(project_).Write(file, text); }

  std::vector<std::string> BakeWith(std::vector<Step> steps = {{"copies", AddCopyJobs}, {"pictures", AddPictureJobs}}) {
    return Bake(steps, {.project = project_, .baked = baked_, .threads = 3});
  }

  Bitmap Picture(const std::string& file) {
    Bitmap bitmap;
    const std::unique_ptr<uint8_t, void (*)(void*)> pixels(
        stbi_load((baked_ / file).c_str(), &bitmap.width, &bitmap.height, nullptr, 4), stbi_image_free);
    // Four channels are asked for whatever the file holds, hence four bytes a pixel. If loading
    // fails, rgba stays empty.
    if (pixels) bitmap.rgba.assign(pixels.get(), pixels.get() + 4 * bitmap.width * bitmap.height);
    return bitmap;
  }

  // Declared first, because project_ and baked_ are initialised from it in this order.
  TemporaryFolder folder_;
  fs::path project_ = folder_.Path();
  fs::path baked_ = project_ / "baked";
};

TEST_F(BakeTest, AJobRunsAgainOnlyWhenSomethingItDependsOnChanged) {
  int runs = 0;
  std::string key;
  const Step step{
      "count", [&](Plan& plan) {
        // The key and the file list are read anew whenever the step plans, so a change made
        // between two bakes can be noticed.
        plan.Add({"job", plan.Files("in"), key, [&](Outputs& outputs) { outputs.Write("out", ""), ++runs; }});
      }};
  // Each change must cost exactly one run: the first bake after it runs the job, the second finds
  // nothing new. Besides the inputs and the key, the step's own source folder, a lost output and a
  // manifest cut short count as changes.
  const std::function<void()> changes[] = {
      [&] { Write("content/in/a", "1"); },
      [&] { Write("content/in/a", "2"); },
      [&] { key = "other"; },
      [&] { Write("tools/bake/count/Step.cpp", ""); },
      [&] { fs::remove(baked_ / "out"); },
      [&] { Write("baked.manifest", "{\"cut"); },
  };
  int expected = 0;
  for (const auto& change : changes) {
    change();
    BakeWith({step});
    BakeWith({step});
    EXPECT_EQ(runs, ++expected);
  }
}

TEST_F(BakeTest, OutputsGoWithTheirSourceUnlessAnotherMakesThem) {
  Write("content/scenes/Gone.jsonc", "{}");
  Write("content/config/Moved.jsonc", "[1] // a comment");
  ASSERT_THAT(BakeWith(), IsEmpty());
  ASSERT_TRUE(fs::exists(baked_ / "Scenes/Gone.jsonc"));
  fs::remove(project_ / "content/scenes/Gone.jsonc");
  // The moved source still bakes to Moved.json, so the old job vanishes while a new one makes the
  // same file, which must survive the clean-up.
  fs::rename(project_ / "content/config", project_ / "content/texts");
  ASSERT_THAT(BakeWith(), IsEmpty());
  EXPECT_FALSE(fs::exists(baked_ / "Scenes/Gone.jsonc"));
  EXPECT_EQ(ReadFile(baked_ / "Moved.json"), "[1]");

  Write("content/config/Moved.json", "[2]");
  EXPECT_THAT(BakeWith(), ElementsAre(HasSubstr("Moved.json is also made by")));
}

TEST_F(BakeTest, ABadSourceIsNamedEveryTimeAndStopsNoOther) {
  Write("content/templates/Bad.jsonc", "{");
  Write("content/templates/Good.jsonc", "{}");
  Write("content/art/torn.svg", "<svg>\n<g></svg>");
  // The second attempt shows that a failed job is not remembered as done, even though its source
  // is unchanged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(BakeWith(), ElementsAre(HasSubstr("content/templates/Bad.jsonc"),
                                        AllOf(HasSubstr("content/art/torn.svg"), HasSubstr("line 2"))));
  }
  EXPECT_TRUE(fs::exists(baked_ / "Good.jsonc"));
}

TEST_F(BakeTest, ASheetBecomesSeparateStraightAlphaSprites) {
  // The tile spans y from -9 to 0, so with the origin in the centre it fills only the upper half
  // of a sprite.
  Write("content/art/_defs.svg", R"(<svg><rect id="tile" x="-400" y="-9" width="800" height="9"/></svg>)");
  Write("content/art/ui/sheet.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-origin="center">
    <use data-sprite="veil" data-size="4 2" data-slice="1 0 2 0" href="#tile" fill="#f00" opacity=".5"/>
    <use data-sprite="wide" data-size="600 2" href="#tile" fill="#00f"/></svg>)");
  ASSERT_THAT(BakeWith(), IsEmpty());
  const Bitmap veil = Picture("ui/veil.png");
  // A unit becomes two pixels: 4 units give 8, and 600 give 1200, whose half picture is 600 wide.
  ASSERT_EQ(veil.width, 8);
  // The opacity shows in alpha alone, 0.5 * 255 rounded to 128. Premultiplied, the red would be
  // 128 as well.
  EXPECT_THAT(std::span(veil.rgba).first(4), ElementsAre(255, 0, 0, 128));
  EXPECT_EQ(veil.rgba.back(), 0);
  EXPECT_EQ(nlohmann::json::parse(ReadFile(baked_ / "ui/veil.sprite")), R"({"scale":2,"slice":[1,0,2,0]})"_json);
  EXPECT_FALSE(fs::exists(baked_ / "ui/veil@half.png"));
  const Bitmap half = Picture("ui/wide@half.png");
  ASSERT_EQ(half.width, 600);
  EXPECT_THAT(std::span(half.rgba).first(4), ElementsAre(0, 0, 255, 255));
}

}  // namespace
}  // namespace nuvo::bake
