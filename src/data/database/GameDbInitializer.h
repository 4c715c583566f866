#pragma once

#include <memory>

#include "kernel/modules/Module.h"

namespace nuvo {

class IGameDB;

/// The module that installs and opens the database while the application starts, and closes it at the end.
class GameDbInitializer : public Module {
 public:
  /// Null before initialisation and after shutdown. If opening failed, its operations fail.
  const std::shared_ptr<IGameDB>& GameDB() const { return gameDB_; }

 protected:
  Routine ModuleInitializer() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IGameDB> gameDB_;
};

}  // namespace nuvo
