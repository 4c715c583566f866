/*
 * Reads and writes properties that are kept as text in a list. Getters and setters alike go
 * through ValueOf, which finds or appends the entry by GetIndexOrCreate and hands out its value by
 * reference. The numeric getters parse that text anew on each call through NumberOf.
 */
#include "data/elements/GenericPropertyData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "util/ValueText.h"

namespace nuvo {

std::string GenericPropertyData::ToString() const { return fmt::format("{}={}", id, value.value_or("")); }

namespace GenericPropertyListExtensions {
namespace {

// The reference points into the vector, so it holds only until an entry is appended.
// `defaultValue` reaches a new entry alone; an existing one without a value stays without.
std::optional<std::string>& ValueOf(GenericProperties& list, std::string_view id, PropertyType type,
                                    std::optional<std::string> defaultValue = {}) {
  const int index = GetIndexOrCreate(list, id, type, std::move(defaultValue));
  return list[index].value;
}

float NumberOf(GenericProperties& list, std::string_view id, PropertyType type) {
  // The default "0" lets a new entry parse without an error, while an existing one with no value
  // is logged and read as 0.
  const std::string text = ValueOf(list, id, type, "0").value_or("");
  const auto number = ParseFloat(text);
  if (!number) Log::Error("Property {} is not a number: {}", id, text);
  return number.value_or(0);
}

}  // namespace

int GetIndexOrCreate(GenericProperties& list, std::string_view id, PropertyType type,
                     std::optional<std::string> defaultValue) {
  const size_t index = std::ranges::find(list, id, &GenericPropertyData::id) - list.begin();
  // When no id matches, the index equals the old size, which is just where push_back puts the new
  // entry.
  if (index == list.size()) list.push_back({std::string(id), type, std::move(defaultValue)});
  return int(index);
}

bool GetBoolProperty(GenericProperties& list, std::string_view id) {
  return ValueOf(list, id, PropertyType::Bool, "False") == "true";
}

float GetIntProperty(GenericProperties& list, std::string_view id) { return NumberOf(list, id, PropertyType::Int); }

float GetFloatProperty(GenericProperties& list, std::string_view id) { return NumberOf(list, id, PropertyType::Float); }

std::optional<std::string> GetStringProperty(GenericProperties& list, std::string_view id) {
  return ValueOf(list, id, PropertyType::String);
}

std::optional<std::string> GetImageProperty(GenericProperties& list, std::string_view id) {
  return GetStringProperty(list, id);
}

void SetProperty(GenericProperties& list, std::string_view id, bool value) {
  SetProperty(list, id, PropertyType::Bool, value ? "true" : "false");
}

void SetProperty(GenericProperties& list, std::string_view id, PropertyType type, std::string value) {
  ValueOf(list, id, type) = std::move(value);
}

}  // namespace GenericPropertyListExtensions

}  // namespace nuvo
