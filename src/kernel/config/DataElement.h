#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

namespace nuvo {

enum class DataType { String, Number, Object, Array, Boolean, Null };

class DataElement;
using DataPtr = std::shared_ptr<DataElement>;
using DataPair = std::pair<std::string, DataPtr>;

/// A conversion that the element's kind or value does not allow.
struct DataCastError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A node of a JSON value tree, such as a configuration document. What is missing reads as the null element, so
/// lookups chain without checks: `document["server"]["port"].ToInt()`. The kinds of node are in DataNodes.h.
class DataElement {
 public:
  virtual ~DataElement() = default;

  /// Comments and single-quoted strings are allowed. Throws JsonError, also for a text that is only null.
  static DataPtr Parse(std::string_view json);
  /// Nulls are dropped from arrays, and become empty primitives in objects.
  static DataPtr ToDataElement(const Json& value);
  /// The one null element.
  static const DataPtr& Null();
  bool IsNull() const { return this == Null().get(); }

  virtual DataType Type() const = 0;
  /// Of members or elements.
  virtual int Count() const { return 0; }
  virtual bool ContainsKey(std::string_view key) const { return false; }
  virtual std::vector<DataPair> GetDataPairs() const { return {}; }

  DataElement& operator[](std::string_view key) const { return *Member(key); }
  /// Throws std::out_of_range for a position that an array does not have.
  DataElement& operator[](int position) const { return *Element(position); }
  /// Each does nothing in another kind of node.
  virtual void Set(std::string key, DataPtr value) {}
  virtual void Set(int position, DataPtr value) {}
  /// Adds the members that this object lacks, sharing them. Nested objects are not merged.
  virtual void Merge(const DataElement& other) {}

  /// A primitive's value, "" for the null element, and JSON for the rest. A parsed root answers its input until
  /// it, or anything below it, changes.
  virtual std::string ToString() const;
  /// Texts are parsed, and reals round to even. Anything but a primitive throws DataCastError, except that ToInt
  /// gives 0 for it.
  virtual bool ToBool() const;
  virtual int64_t ToLong() const;
  virtual double ToDouble() const;
  int ToInt() const;
  float ToFloat() const { return float(ToDouble()); }

  /// Writes the node as JSON, in UTF-8.
  virtual void Save(std::ostream& stream) const = 0;

 protected:
  virtual const DataPtr& Member(std::string_view key) const { return Null(); }
  virtual const DataPtr& Element(int position) const { return Null(); }
  void Changed() { parsed_.reset(); }

 private:
  /// The input, and what Save wrote for it. Nodes are shared and know no parent, so only comparing shows a change
  /// below.
  struct Parsed {
    std::string input, saved;
  };
  std::optional<Parsed> parsed_;
};

}  // namespace nuvo
