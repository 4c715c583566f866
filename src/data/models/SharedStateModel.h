#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/Model.h"
#include "data/sync/SyncSignals.h"

namespace nuvo {

/// A list of player records: all rows of one list table, in stored order. The model's source file says
/// NUVO_STORED_RECORD(Data).
template <ISharedData Data>
class SharedStateModel : public Model {
 public:
  void Init() override {
    gameDB->RegisterAndInitSharedState(Data::GetTableName());
    Load();
    ValidateInit();
    ReloadOn(*syncSharedStateSignal, Data::GetTableName(), [this] {
      Load();
      ValidateAfterSync();
    });
    gameDB->transactionUndone.Listen(this, [this] { Load(); });
  }

  bool Load() {
    sharedStateItems_ = gameDB->template LoadSharedState<Data>();
    LogLoad("SHAREDSTATE", "sharedStates", sharedStateItems_.size(), sharedStateItems_.size(),
            [this](size_t i) { return RecordText<Data>::ForLog(sharedStateItems_[i]); });
    return true;
  }

  /// Updates or inserts the record's row, marks it for upload, and reloads the list.
  bool Save(const Data& record) { return gameDB->UpdateSharedState(record) && Load(); }

  /// Deletes the record of that id, in memory too.
  bool DeleteSharedState(const Data& record) {
    const std::string id(record.GetId());
    std::erase_if(sharedStateItems_, [&](const Data& each) { return each.GetId() == id; });
    return gameDB->DeleteSharedState(Data::GetTableName(), id);
  }

  void OnClearSharedState() {
    sharedStateItems_.clear();
    gameDB->ClearSharedStateData(Data::GetTableName());
  }

  /// A copy, so the list may be saved to while it is walked.
  std::vector<Data> GetAllSharedState() const { return sharedStateItems_; }

  std::optional<Data> GetSharedStateItem(std::string_view id) const {
    for (const Data& record : sharedStateItems_)
      if (record.GetId() == id) return record;
    return {};
  }

 protected:
  virtual bool ValidateInit() { return true; }
  /// Runs after a synchronisation replaced the list.
  virtual bool ValidateAfterSync() { return true; }

  std::vector<Data> sharedStateItems_;

 private:
  Inject<SyncSharedStateSignal> syncSharedStateSignal{this};
};

}  // namespace nuvo
