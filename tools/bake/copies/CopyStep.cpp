#include "tools/bake/copies/CopyStep.h"

#include <nlohmann/json.hpp>

namespace nuvo::bake {
namespace {

struct Kind {
  const char* folder;
  const char* bakedFolder;
};

constexpr Kind kKinds[] = {{"templates", ""}, {"scenes", "Scenes"}, {"clips", "Clips"}, {"config", ""}, {"texts", ""}};

void Copy(const fs::path& source, fs::path target, Outputs& outputs) {
  std::string bytes = ReadFile(source);
  if (source.extension() == ".jsonc") {
    bytes = nlohmann::ordered_json::parse(bytes, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true).dump();
    target.replace_extension(".json");
  }
  outputs.Write(target, bytes);
}

}  // namespace

void AddCopyJobs(Plan& plan) {
  for (const Kind& kind : kKinds) {
    for (const fs::path& source : plan.Files(kind.folder)) {
      const fs::path target = kind.bakedFolder / source.lexically_relative(plan.content / kind.folder);
      plan.Add({.name = plan.NameOf(source), .sources = {source}, .run = [=](Outputs& outputs) {
                  Copy(source, target, outputs);
                }});
    }
  }
}

}  // namespace nuvo::bake
