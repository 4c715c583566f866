#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"

namespace nuvo {

enum class PropertyType { Bool, Float, Image, Int, Template, String };
NUVO_ENUM(PropertyType, Bool, Float, Image, Int, Template, String);

/// A free-form property of a catalogue record, an inventory entry or the settings. Its value is always text.
struct GenericPropertyData {
  std::string id;
  PropertyType type = PropertyType::Bool;
  std::optional<std::string> value;

  std::string ToString() const;
};
NUVO_RECORD(GenericPropertyData, id, type, value);

using GenericProperties = std::vector<GenericPropertyData>;

/// Each works on the first property with that id, and appends one when there is none: the getters too.
namespace GenericPropertyListExtensions {

int GetIndexOrCreate(GenericProperties& list, std::string_view id, PropertyType type,
                     std::optional<std::string> defaultValue);
/// True only for the exact text "true".
bool GetBoolProperty(GenericProperties& list, std::string_view id);
/// A text that is no number is logged and reads as 0. A fraction is kept.
float GetIntProperty(GenericProperties& list, std::string_view id);
float GetFloatProperty(GenericProperties& list, std::string_view id);
std::optional<std::string> GetStringProperty(GenericProperties& list, std::string_view id);
std::optional<std::string> GetImageProperty(GenericProperties& list, std::string_view id);
void SetProperty(GenericProperties& list, std::string_view id, bool value);
/// An existing property keeps its type.
void SetProperty(GenericProperties& list, std::string_view id, PropertyType type, std::string value);

}  // namespace GenericPropertyListExtensions

}  // namespace nuvo
