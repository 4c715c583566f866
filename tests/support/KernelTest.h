#pragma once

#include <string_view>

#include "engine/flow/Context.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/ContextRoot.h"
#include "kernel/context/KernelRows.h"
#include "kernel/pool/ObjectPool.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

/// A test with a running application and its two contexts, which hold the kernel's rows and those that the test binds.
/// No start command runs.
class KernelTest : public EngineTest {
 protected:
  /// `application` is the template of the application's node, for a test that needs services or modules on it:
  /// `R"({"SceneManager": {}})"`. The kernel's own components are added to it.
  explicit KernelTest(std::string_view application = "{}", std::vector<std::filesystem::path> extraContent = {})
      : EngineTest(std::move(extraContent)),
        application(StartApplication(application)),
        mainContext(*ContextRoot::Find()->GetContext()),
        gameContext(*ContextRoot::Find()->GetGameRoot()->GetContext()) {}

  GameApplication& application;
  Context& mainContext;
  Context& gameContext;

 private:
  struct KernelTables : Component, IBindingTables {
    void BindMain(Context& main) override { KernelRows::BindMain(main); }
    void BindGame(Context& game) override { KernelRows::BindGame(game); }
  };

  static GameApplication& StartApplication(std::string_view description) {
    const Ref<Node> node = Build(description);
    node->KeepAcrossScenes();
    node->Add<KernelTables>();
    node->Add<ContextRoot>();
    node->GetOrAdd<ObjectPool>();
    GameApplication& started = *node->Add<GameApplication>();
    Log::SetFilter(LogLevel::Info);
    started.SetServicesInitDone(true);
    EnumerableAction::RunToEnd(started.Init(true));
    return started;
  }
};

}  // namespace nuvo
