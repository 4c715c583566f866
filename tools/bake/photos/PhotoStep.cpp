/*
 * Plans a single job that photographs every item with a "photo" setting and writes its icon
 * bundle. Planning gathers the sitters and the baked files they depend on; the job itself then
 * dresses one item at a time in a Studio and takes the picture.
 */
#include "tools/bake/photos/PhotoStep.h"

#include "tools/bake/photos/Studio.h"
#include "tools/bake/wardrobe/Bundles.h"

namespace nuvo::bake {

void AddPhotoJobs(Plan& plan) {
  // One job for all, because there is one engine.
  Job job{.name = "icons"};
  std::vector<Item> sitters;
  for (const fs::path& file : plan.Files("wardrobe/items", ".jsonc")) {
    for (const Item& item : ReadItems(file)) {
      if (!item.settings.contains("photo")) continue;
      sitters.push_back(item);
      if (item.settings["photo"].contains("clip")) {
        // The sources are themselves baked files: the clip she is posed by, and the item's model
        // and material.
        job.sources.push_back(plan.baked / "Clips" / (item.settings["photo"]["clip"].get<std::string>() + ".json"));
      }
      job.key += item.settings["photo"].dump();
      job.sources.push_back(plan.baked / kBundleFolder / item.ModelPath());
      job.sources.push_back(plan.baked / kBundleFolder / item.MaterialPath());
    }
  }
  // Everything is captured by value, so the job does not lean on the plan or on this function's
  // locals. The Studio is made inside the job because it must stay on one thread.
  job.run = [sitters, content = plan.content, baked = plan.baked](Outputs& outputs) {
    Studio studio(content, baked);
    for (const Item& item : sitters) {
      const Table& photo = item.settings["photo"];
      // Dress comes first because the calls after it alter the doll that it makes.
      studio.Dress({item.id});
      studio.Gather(photo.value("gather", 0.f));
      studio.Squash(photo.value("squash", 1.f));
      if (photo.contains("clip")) studio.Pose(photo["clip"], 0);
      const Shot shot{.turn = photo.value("turn", 0.f), .tilt = photo.value("tilt", 6.f), .outline = 2.4f};
      outputs.Write(kBundleFolder / item.IconPath(0), IconBundle(studio.Photograph(shot)));
    }
  };
  plan.Add(std::move(job));
}

}  // namespace nuvo::bake
