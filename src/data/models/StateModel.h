#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/models/Model.h"

namespace nuvo {

struct SyncStatesSignal;

/// The part of a StateModel that does not depend on its record.
class StateModelBase : public Model {
 public:
  void Init() override;
  /// A row that cannot be read leaves the record as it was, which at first is the default one.
  bool Load();
  /// Writes the record and marks it for upload. After a failure the record keeps its changes for the next save, unless
  /// a transaction is undone.
  bool Save();

 protected:
  explicit StateModelBase(std::string stateName) : stateName_(std::move(stateName)) {}

  virtual bool ValidateInit() { return true; }
  /// Runs after a synchronisation replaced the record.
  virtual void PerformAfterSync() {}
  /// Runs after an undone transaction put the earlier record back.
  virtual void PerformAfterUndo() {}

 private:
  virtual void ReadRecord(std::string_view json) = 0;
  virtual std::string WriteRecord() const = 0;

  std::string stateName_;
  /// The record when the running transaction began.
  std::optional<std::string> undoText_;
  Inject<SyncStatesSignal> syncStateSignal{this};
};

/// One player-state record, held in `data_`. A derived model changes it and calls Save. The model's source file says
/// NUVO_STORED_RECORD(Data).
template <IStateData Data>
class StateModel : public StateModelBase {
 public:
  StateModel() : StateModelBase(Data::GetStateName()) {}

  Data GetState() const { return data_; }

 protected:
  Data data_;

 private:
  void ReadRecord(std::string_view json) final { data_ = RecordText<Data>::Salvage(json); }
  std::string WriteRecord() const final { return RecordText<Data>::Write(data_); }
};

}  // namespace nuvo
