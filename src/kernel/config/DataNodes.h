#pragma once

#include <variant>

#include "kernel/config/DataElement.h"
#include "kernel/config/DataValues.h"

namespace nuvo {

/// Members in the order of their adding.
class DataObject : public DataElement {
 public:
  explicit DataObject(const std::vector<DataPair>& members = {}) { AddRange(members); }

  /// Throws std::invalid_argument for a key that it has.
  void Add(std::string key, DataPtr value);
  void AddRange(const std::vector<DataPair>& members);
  bool Remove(std::string_view key);
  void Clear();
  std::vector<std::string> Keys() const;
  std::vector<DataPtr> Values() const;
  /// Null for a key that it lacks.
  DataPtr TryGetValue(std::string_view key) const { return ContainsKey(key) ? Member(key) : nullptr; }

  DataType Type() const override { return DataType::Object; }
  int Count() const override { return int(members_.size()); }
  bool ContainsKey(std::string_view key) const override;
  std::vector<DataPair> GetDataPairs() const override { return members_; }
  using DataElement::Set;
  void Set(std::string key, DataPtr value) override;
  void Merge(const DataElement& other) override;
  void Save(std::ostream& stream) const override;

 private:
  const DataPtr& Member(std::string_view key) const override;

  std::vector<DataPair> members_;
};

class DataArray : public DataElement {
 public:
  explicit DataArray(const std::vector<DataPtr>& elements = {}) { AddRange(elements); }

  /// Skips a null pointer; the other ways in keep it as a null value.
  void Add(DataPtr element);
  void AddRange(const std::vector<DataPtr>& elements);
  void Insert(int position, DataPtr element);
  bool Remove(const DataPtr& element);
  void RemoveAt(int position);
  void Clear();
  /// -1 when that very node is not in the array.
  int IndexOf(const DataPtr& element) const;
  bool Contains(const DataPtr& element) const { return IndexOf(element) >= 0; }
  const std::vector<DataPtr>& Elements() const { return elements_; }

  DataType Type() const override { return DataType::Array; }
  int Count() const override { return int(elements_.size()); }
  using DataElement::Set;
  void Set(int position, DataPtr value) override;
  void Save(std::ostream& stream) const override;

 private:
  const DataPtr& Element(int position) const override { return elements_.at(position); }

  std::vector<DataPtr> elements_;
};

/// One value, or none, which converts to false, 0 and "".
class DataPrimitve : public DataElement {
 public:
  using Held = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, char, DateTime,
                            DateTimeOffset, TimeSpan, Guid, Uri>;

  explicit DataPrimitve(Held value = {}) : value_(std::move(value)) {}
  const Held& Value() const { return value_; }

  DataType Type() const override;
  std::string ToString() const override;
  bool ToBool() const override;
  int64_t ToLong() const override;
  double ToDouble() const override;
  /// A date, a time span, a Guid or a Uri. Throws DataCastError unless it holds that very type.
  template <class T>
  const T& As() const {
    if (const T* held = std::get_if<T>(&value_)) return *held;
    throw DataCastError('"' + ToString() + "\" is held as another type");
  }
  void Save(std::ostream& stream) const override;

 private:
  Held value_;
};

inline DataPtr ToDataPrimitive(DataPrimitve::Held value) { return std::make_shared<DataPrimitve>(std::move(value)); }

}  // namespace nuvo
