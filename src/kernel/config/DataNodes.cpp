#include "kernel/config/DataNodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "util/ValueText.h"

namespace nuvo {
namespace {

DataPtr OrEmpty(DataPtr value) { return value ? std::move(value) : std::make_shared<DataPrimitve>(); }

void WriteQuoted(std::ostream& stream, std::string_view text) {
  stream << '"';
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') stream << '\\';
    stream << letter;
  }
  stream << '"';
}

[[noreturn]] void ThrowCannotConvert(std::string_view text, std::string_view wanted) {
  throw DataCastError(fmt::format("\"{}\" does not convert to {}", text, wanted));
}

template <class Number>
Number ParseOrThrow(std::string_view text) {
  if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
  ThrowCannotConvert(text, "a number");
}

template <class Real>
std::string RealText(Real value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string text = fmt::format("{}", value);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

}  // namespace

void DataObject::Add(std::string key, DataPtr value) {
  if (ContainsKey(key)) throw std::invalid_argument("the object already has the key " + key);
  Set(std::move(key), std::move(value));
}

void DataObject::AddRange(const std::vector<DataPair>& members) {
  for (const auto& [key, value] : members) Add(key, value);
}

bool DataObject::Remove(std::string_view key) {
  Changed();
  return std::erase_if(members_, [&](const DataPair& member) { return member.first == key; });
}

void DataObject::Clear() {
  Changed();
  members_.clear();
}

std::vector<std::string> DataObject::Keys() const {
  std::vector<std::string> keys;
  for (const DataPair& member : members_) keys.push_back(member.first);
  return keys;
}

std::vector<DataPtr> DataObject::Values() const {
  std::vector<DataPtr> values;
  for (const DataPair& member : members_) values.push_back(member.second);
  return values;
}

bool DataObject::ContainsKey(std::string_view key) const { return std::ranges::count(members_, key, &DataPair::first); }

const DataPtr& DataObject::Member(std::string_view key) const {
  const auto found = std::ranges::find(members_, key, &DataPair::first);
  return found == members_.end() ? Null() : found->second;
}

void DataObject::Set(std::string key, DataPtr value) {
  Changed();
  const auto found = std::ranges::find(members_, key, &DataPair::first);
  (found == members_.end() ? members_.emplace_back() : *found) = {std::move(key), OrEmpty(std::move(value))};
}

void DataObject::Merge(const DataElement& other) {
  for (const auto& [key, value] : other.GetDataPairs())
    if (!ContainsKey(key)) Set(key, value);
}

void DataObject::Save(std::ostream& stream) const {
  stream << '{';
  for (const char* separator = ""; const auto& [key, value] : members_) {
    WriteQuoted(stream << std::exchange(separator, ", "), key);
    value->Save(stream << ": ");
  }
  stream << '}';
}

void DataArray::Add(DataPtr element) {
  if (element) Insert(Count(), std::move(element));
}

void DataArray::AddRange(const std::vector<DataPtr>& elements) {
  for (const DataPtr& element : elements) Insert(Count(), element);
}

void DataArray::Insert(int position, DataPtr element) {
  if (position < 0 || position > Count()) throw std::out_of_range("no such position in the array");
  Changed();
  elements_.insert(elements_.begin() + position, OrEmpty(std::move(element)));
}

bool DataArray::Remove(const DataPtr& element) {
  Changed();
  const int position = IndexOf(element);
  if (position >= 0) RemoveAt(position);
  return position >= 0;
}

void DataArray::RemoveAt(int position) {
  if (position < 0 || position >= Count()) throw std::out_of_range("no such position in the array");
  Changed();
  elements_.erase(elements_.begin() + position);
}

void DataArray::Clear() {
  Changed();
  elements_.clear();
}

int DataArray::IndexOf(const DataPtr& element) const {
  const auto found = std::ranges::find(elements_, element);
  return found == elements_.end() ? -1 : int(found - elements_.begin());
}

void DataArray::Set(int position, DataPtr value) {
  elements_.at(position) = OrEmpty(std::move(value));
  Changed();
}

void DataArray::Save(std::ostream& stream) const {
  stream << '[';
  for (const char* separator = ""; const DataPtr& element : elements_)
    element->Save(stream << std::exchange(separator, ", "));
  stream << ']';
}

DataType DataPrimitve::Type() const {
  if (std::holds_alternative<std::monostate>(value_)) return DataType::Null;
  if (std::holds_alternative<bool>(value_)) return DataType::Boolean;
  const auto isNumber = []<class T>(const T&) { return std::is_arithmetic_v<T> && !std::is_same_v<T, char>; };
  return std::visit(isNumber, value_) ? DataType::Number : DataType::String;
}

std::string DataPrimitve::ToString() const {
  return std::visit(
      []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>)
          return {};
        else if constexpr (std::is_same_v<T, bool>)
          return value ? "True" : "False";
        else if constexpr (std::is_same_v<T, DateTime>)
          return FormatDateTime(value);
        else if constexpr (std::is_same_v<T, TimeSpan>)
          return TimeSpanText(value);
        else if constexpr (requires { value.ToString(); })
          return value.ToString();
        else if constexpr (std::is_floating_point_v<T>)
          return RealText(value);
        else
          return fmt::format("{}", value);
      },
      value_);
}

bool DataPrimitve::ToBool() const {
  if (Type() != DataType::String) return ToDouble() != 0;
  const std::string text = ToString();
  const std::optional<bool> value = ParseBool(text);
  if (!value) ThrowCannotConvert(text, "a boolean");
  return *value;
}

int64_t DataPrimitve::ToLong() const {
  if (const auto* exact = std::get_if<int64_t>(&value_)) return *exact;
  if (Type() == DataType::String) return ParseOrThrow<int64_t>(ToString());
  const double rounded = std::nearbyint(ToDouble());
  if (!(std::abs(rounded) < 0x1p63)) ThrowCannotConvert(ToString(), "an integer");
  return int64_t(rounded);
}

double DataPrimitve::ToDouble() const {
  return std::visit(
      [this]<class T>(const T& value) -> double {
        if constexpr (std::is_arithmetic_v<T>)
          return double(value);
        else
          return Type() == DataType::Null ? 0 : ParseOrThrow<double>(ToString());
      },
      value_);
}

void DataPrimitve::Save(std::ostream& stream) const {
  if (Type() == DataType::Null) {
    stream << "null";
  } else if (Type() == DataType::Boolean) {
    stream << (ToBool() ? "true" : "false");
  } else if (Type() == DataType::Number && std::isfinite(ToDouble())) {
    stream << ToString();
  } else {
    WriteQuoted(stream, ToString());
  }
}

}  // namespace nuvo
