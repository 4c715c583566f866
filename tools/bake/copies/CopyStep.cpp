/*
 * Plans one job for each file in a fixed set of content folders and copies it to the matching
 * baked place, turning commented JSON into plain JSON on the way.
 */
#include "tools/bake/copies/CopyStep.h"

#include <nlohmann/json.hpp>

namespace nuvo::bake {
namespace {

struct Kind {
  const char* folder;
  const char* bakedFolder;
  /// What a ".jsonc" file becomes. Trees of nodes keep that ending: it tells them from other JSON.
  const char* jsonExtension = ".json";
};

constexpr Kind kKinds[] = {
    {"templates", "", ".jsonc"}, {"scenes", "Scenes", ".jsonc"}, {"clips", "Clips"}, {"config", ""}, {"texts", ""}};

void Copy(const Kind& kind, const fs::path& source, fs::path target, Outputs& outputs) {
  std::string bytes = ReadFile(source);
  if (source.extension() == ".jsonc") {
    // Keeps the keys in their written order. Malformed JSON throws and so fails this job alone.
    bytes = nlohmann::ordered_json::parse(bytes, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true).dump();
    target.replace_extension(kind.jsonExtension);
  }
  outputs.Write(target, bytes);
}

}  // namespace

void AddCopyJobs(Plan& plan) {
  for (const Kind& kind : kKinds) {
    for (const fs::path& source : plan.Files(kind.folder)) {
      // Subfolders are kept: clips/a/b.jsonc goes to Clips/a/b.jsonc here, and Copy then changes
      // the ending to .json.
      const fs::path target = kind.bakedFolder / source.lexically_relative(plan.content / kind.folder);
      plan.Add({.name = plan.NameOf(source), .sources = {source}, .run = [=](Outputs& outputs) {
                  Copy(kind, source, target, outputs);
                }});
    }
  }
}

}  // namespace nuvo::bake
