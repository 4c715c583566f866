#pragma once

#include "app/Launch.h"
#include "engine/flow/Context.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/resources/Resources.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/ContextRoot.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

/// The whole game on its real content.
class BootTest : public EngineTest {
 protected:
  /// Puts a file ahead of the built-in one.
  void Override(const std::string& file, std::string_view bytes) {
    WriteFileAtomically(overrides_.Path() / file, bytes);
    Resources::SetFolders({overrides_.Path(), Resources::DefaultFolder()});
  }

  /// Until the kernel is ready, or gives up.
  bool Boot() {
    ready_ = false;
    GameApplication::InitDone().Listen(nullptr, [this] { ready_ = true; });
    LaunchGame("en_US");
    RunUntil([this] {
      WaitForHttp(std::chrono::milliseconds(100));
      return ready_ || Service<Application>().QuitRequested();
    });
    return ready_;
  }

  static Context& Main() { return *ContextRoot::Find()->GetContext(); }
  static Context& Game() { return *ContextRoot::Find()->GetGameRoot()->GetContext(); }

 private:
  TemporaryFolder overrides_;
  bool ready_ = false;
};

}  // namespace nuvo
