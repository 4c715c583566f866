#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/Model.h"
#include "data/sync/SyncSignals.h"

namespace nuvo {

void LogUnknownConfig(std::string_view model, std::string_view id);

/// A read-only catalogue: all records of one configuration table, in stored order. A lookup takes the first match.
/// References and pointers into it last until a synchronisation reloads it. The model's source file says
/// NUVO_STORED_RECORD(Data).
template <IConfigData Data>
class ConfigModel : public Model {
 public:
  void Init() override {
    Load();
    ReloadOn(*syncConfigsSignal, Data::GetTableName(), [this] { Load(); });
  }

  bool Load() {
    configs_ = gameDB->template LoadConfig<Data>();
    LogLoad("CONFIG", "configs", configs_.size(), kMaxLogItems,
            [this](size_t i) { return RecordText<Data>::ForLog(configs_[i]); });
    return true;
  }

  const std::vector<Data>& GetAllConfigs() const { return configs_; }

  /// Null for an unknown id.
  const Data* FindConfig(std::string_view id) const {
    for (const Data& record : configs_)
      if (record.GetId() == id) return &record;
    return nullptr;
  }

  /// An unknown id is logged as an error and gives a blank record.
  const Data& GetConfig(std::string_view id) const {
    static const Data kBlank{};
    const Data* record = FindConfig(id);
    if (!record) LogUnknownConfig(Tag(), id);
    return record ? *record : kBlank;
  }

 protected:
  static std::optional<Data> CopyOf(const Data* record) { return record ? std::optional(*record) : std::nullopt; }

  /// Copies of the records that `keep` accepts, by ascending `index`, ties in stored order.
  template <class Filter>
  std::vector<Data> ByIndex(Filter keep) const {
    std::multimap<int, const Data*> sorted;
    for (const Data& record : configs_)
      if (keep(record)) sorted.emplace(record.index, &record);
    std::vector<Data> records;
    for (const auto& [index, record] : sorted) records.push_back(*record);
    return records;
  }
  std::vector<Data> ByIndex() const {
    return ByIndex([](const Data&) { return true; });
  }

  std::vector<Data> configs_;

 private:
  static constexpr size_t kMaxLogItems = 25;

  Inject<SyncConfigsSignal> syncConfigsSignal{this};
};

}  // namespace nuvo
