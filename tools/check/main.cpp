// nuvo-check: builds every baked scene and template, reads every clip and compares the languages.
// Each fault is one line, with file and node.
#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Clip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "game/texts/TextCheck.h"

int main() {
  using namespace nuvo;
  int faults = 0;
  const LogSink counter([&](LogLevel level, std::string_view) { faults += level == LogLevel::Error; });
  const Engine engine({.virtualClock = true});

  const auto trees = Resources::List("", ".jsonc");
  if (trees.empty()) Log::Error("There is no content in {}", Resources::DefaultFolder().string());
  for (const std::string& path : trees)
    if (const auto tree = Resources::Load<Template>(path)) tree->Check();

  for (const std::string& path : Resources::List("Clips", ".json")) {
    const bool isStateMachine = Resources::Read(path, {".json"})->find("\"states\"") != std::string::npos;
    isStateMachine ? void(Resources::Load<StateMachine>(path)) : void(Resources::Load<Clip>(path));
  }

  for (const std::string& fault : TextCheck::MissingTexts()) Log::Error("{}", fault);
  return faults == 0 ? 0 : 1;
}
