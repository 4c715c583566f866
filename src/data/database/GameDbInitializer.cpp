/*
 * Builds the database object from the configuration and the platform's folders, opens it during
 * loading and terminates it when the module is destroyed. The object is stored before it is
 * opened, so GameDB() already answers it while opening runs.
 */
#include "data/database/GameDbInitializer.h"

#include "data/database/GameDB.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "kernel/config/Configuration.h"
#include "kernel/log/CoreLogger.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

constexpr const char* kLogModule = "GameDbInitializer";

bool IsSwitchedOn(std::string_view key) {
  const DataElement& value = GetConfiguration("database")[key];
  // Stays false for a missing key and for a value that ToBool cannot convert.
  bool on = false;
  if (!value.IsNull()) Guarded("Config/database", [&] { on = value.ToBool(); });
  return on;
}

}  // namespace

NUVO_COMPONENT(GameDbInitializer, loadingStage);

Routine GameDbInitializer::ModuleInitializer() {
  Log::Info("GameDbInitializer - ModuleInitializer start --------------------------------------------1");
  // The namespace is needed because the method GameDB() hides the class of that name here.
  gameDB_ = std::make_shared<nuvo::GameDB>(GameDBOptions{
      .shipped = StreamingAssetsFolder() / "DB/game.db",
      .live = DatabaseFolder() / "game.db",
      .forceReset = IsSwitchedOn("forceReset"),
      .debugQueries = IsSwitchedOn("debugQueries"),
      .inEditor = Application::kIsEditor,
  });
  // Only an editor scene with "Upload" in its name works on the shipped file itself; everything
  // else uses the live copy.
  const bool uploadsContent = Application::kIsEditor && Scenes::Current().find("Upload") != std::string::npos;
  uploadsContent ? gameDB_->InitLocalDB() : gameDB_->InitDB();
  CoreLogger::LogDebug(kLogModule, "done with Init");
  Log::Info("GameDbInitializer - ModuleInitializer end --------------------------------------------2");
  co_return;
}

void GameDbInitializer::OnApplicationPause(bool paused) {
  CoreLogger::LogDebug(kLogModule, "OnApplicationPause {}", LogText(paused));
}

void GameDbInitializer::OnDestroy() {
  // The member is emptied before Terminate runs, so GameDB() answers null from then on and a
  // second call terminates nothing.
  if (gameDB_) std::exchange(gameDB_, nullptr)->Terminate();
  Module::OnDestroy();
}

}  // namespace nuvo
