#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/database/IGameDB.h"
#include "engine/flow/Inject.h"

namespace nuvo {

/// What the three kinds of model share, whatever their record.
class Model : public Injectable {
 public:
  /// Runs once, after injection: loads and starts listening to the synchronisation.
  virtual void Init() = 0;
  /// The class's name.
  const std::string& Tag() const;

 protected:
  using SyncSignal = Signal<std::vector<std::string>>;

  /// Runs `reload` whenever the signal names that row or table.
  void ReloadOn(SyncSignal& signal, std::string name, std::function<void()> reload);
  /// "LOAD <kind> (<class>) got <count> <noun>:" and a line for each of the first `limit` records.
  void LogLoad(std::string_view kind, std::string_view noun, size_t count, size_t limit,
               const std::function<std::string(size_t)>& textOf) const;

  Inject<IGameDB> gameDB{this};

 private:
  void OnInjected() override { Init(); }
};

}  // namespace nuvo
