/*
 * Plans one job for each SVG that is not a file of shared definitions. When the job runs, it reads
 * the file's sprites, rasterizes each and writes the results under the same folder as in the art
 * tree.
 */
#include "tools/bake/pictures/PictureStep.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/bake/pictures/Bitmap.h"
#include "tools/bake/pictures/SvgFile.h"

namespace nuvo::bake {
namespace {

/// A picture with a side longer than this many pixels also gets a half-size copy, for small windows.
constexpr int kLargePicture = 1024;

void WriteSprite(const SvgSprite& sprite, const fs::path& folder, Outputs& outputs) {
  // A sprite "button" from art/ui gets the path ui/button, to which the endings are added.
  const std::string path = folder / sprite.name;
  const Bitmap bitmap = RasterizeSvg(sprite.svg, sprite.scale);
  outputs.Write(path + ".png", EncodePng(bitmap));
  outputs.Write(path + ".sprite", nlohmann::json{{"scale", sprite.scale}, {"slice", sprite.slice}}.dump());
  // The longer side decides: 1500 x 600 also gets a copy of 750 x 300, while 1024 x 1024 gets
  // none.
  if (std::max(bitmap.width, bitmap.height) > kLargePicture)
    outputs.Write(path + "@half.png", EncodePng(Halve(bitmap)));
}

}  // namespace

void AddPictureJobs(Plan& plan) {
  const fs::path art = plan.content / "art";
  for (const fs::path& file : plan.Files("art", ".svg")) {
    if (IsSharedDefinitions(file)) continue;
    const std::vector<fs::path> shared = SharedDefinitionsFor(file, art);
    // Shared definitions are sources too, because they are merged into every sprite of this file.
    Job job{.name = plan.NameOf(file), .sources = shared};
    job.sources.push_back(file);
    job.run = [=](Outputs& outputs) {
      const fs::path folder = file.lexically_relative(art).parent_path();
      for (const SvgSprite& sprite : ReadSprites(file, shared)) WriteSprite(sprite, folder, outputs);
    };
    plan.Add(std::move(job));
  }
}

}  // namespace nuvo::bake
