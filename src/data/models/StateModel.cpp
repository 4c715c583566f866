#include "data/models/StateModel.h"

#include "data/sync/SyncSignals.h"
#include "engine/core/Log.h"

namespace nuvo {

void StateModelBase::Init() {
  Log::Info("Name is {}", Tag());
  Load();
  ValidateInit();
  ReloadOn(*syncStateSignal, stateName_, [this] {
    Load();
    PerformAfterSync();
  });
  gameDB->transactionBegan.Listen(this, [this] { undoText_ = WriteRecord(); });
  gameDB->transactionUndone.Listen(this, [this] {
    if (undoText_ == WriteRecord()) return;
    // A model that was made during the transaction has nothing to go back to but its row.
    undoText_ ? ReadRecord(*undoText_) : void(Load());
    PerformAfterUndo();
  });
}

bool StateModelBase::Load() {
  const bool loaded = gameDB->ReadState(stateName_, [this](std::string_view json) { ReadRecord(json); });
  loaded ? Log::Info("LOAD STATE ({}) {}", Tag(), stateName_) : Log::Info("Loaded empty data for : {}", Tag());
  return loaded;
}

bool StateModelBase::Save() { return gameDB->UpdateState(stateName_, WriteRecord()); }

}  // namespace nuvo
