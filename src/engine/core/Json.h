#pragma once

#include <array>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Describe.h"
#include "engine/core/Math.h"

/// Maps records (see NUVO_RECORD) to JSON and back. Writing gives every field in declared order and enumerations as
/// numbers. Reading keeps the default for a missing key or a null, takes enumerations by number or name, and throws
/// JsonError for a value of the wrong kind or out of range (unless it salvages). A type joins in by overloading
/// ReadJson and WriteJson in this namespace. Map a big record in one .cpp only: it is the costliest thing to compile.
namespace nuvo {

class Node;

using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Comments are allowed. Throws JsonError, also for absurdly deep nesting.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);

struct JsonOptions {
  /// Content is strict: a key that no field has is an error.
  bool strict = false;
  /// Where the paths of Ref fields start.
  Node* origin = nullptr;
  /// Saved data: a field whose value cannot be read keeps the value it had, with a warning, so that one bad value
  /// costs only itself and not the whole record.
  bool salvage = false;
};

[[noreturn]] void ThrowExpected(std::string_view kind, const Json& found);

void ReadJson(const Json& json, Json& value, const JsonOptions&);
void ReadJson(const Json& json, bool& value, const JsonOptions&);
void ReadJson(const Json& json, int& value, const JsonOptions&);
void ReadJson(const Json& json, int64_t& value, const JsonOptions&);
void ReadJson(const Json& json, uint32_t& value, const JsonOptions&);
void ReadJson(const Json& json, float& value, const JsonOptions&);
void ReadJson(const Json& json, double& value, const JsonOptions&);
void ReadJson(const Json& json, std::string& value, const JsonOptions&);
/// Vectors read from [x, y, ...], {"x": ...} or one number for all; a missing z or w is kept.
void ReadJson(const Json& json, Vec2& value, const JsonOptions&);
void ReadJson(const Json& json, Vec3& value, const JsonOptions&);
void ReadJson(const Json& json, Vec4& value, const JsonOptions&);
/// "#rrggbb", "#rrggbbaa", [r, g, b, a] or {"r": ...}.
void ReadJson(const Json& json, Color& value, const JsonOptions&);
/// [x, y, width, height].
void ReadJson(const Json& json, Rect& value, const JsonOptions&);
void ReadJson(const Json& json, DateTime& value, const JsonOptions&);

Json WriteJson(const Json& value, const JsonOptions&);
Json WriteJson(bool value, const JsonOptions&);
Json WriteJson(int value, const JsonOptions&);
Json WriteJson(int64_t value, const JsonOptions&);
Json WriteJson(uint32_t value, const JsonOptions&);
Json WriteJson(float value, const JsonOptions&);
Json WriteJson(double value, const JsonOptions&);
Json WriteJson(const std::string& value, const JsonOptions&);
Json WriteJson(Vec2 value, const JsonOptions&);
Json WriteJson(Vec3 value, const JsonOptions&);
Json WriteJson(Color value, const JsonOptions&);
Json WriteJson(DateTime value, const JsonOptions&);

template <class E>
  requires std::is_enum_v<E>
void ReadJson(const Json& json, E& value, const JsonOptions& options) {
  if constexpr (boost::describe::has_describe_enumerators<E>::value) {
    if (json.is_string()) {
      const auto named = ParseEnum<E>(json.get_ref<const std::string&>());
      if (!named) ThrowExpected("the name of a value", json);
      value = *named;
      return;
    }
  }
  int number = static_cast<int>(value);
  ReadJson(json, number, options);
  value = static_cast<E>(number);
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value, const JsonOptions& options) {
  json.is_null() ? value.reset() : ReadJson(json, value.emplace(), options);
}

template <class T>
void ReadJson(const Json& json, std::vector<T>& list, const JsonOptions& options) {
  if (json.is_null()) return;
  if (!json.is_array()) ThrowExpected("a list", json);
  list.clear();
  for (const Json& element : json) {
    T value{};
    ReadJson(element, value, options);
    list.push_back(std::move(value));
  }
}

template <class T, size_t N>
void ReadJson(const Json& json, std::array<T, N>& list, const JsonOptions& options) {
  if (!json.is_array() || json.size() != N) ThrowExpected("a list of " + std::to_string(N), json);
  for (size_t i = 0; i < N; ++i) ReadJson(json[i], list[i], options);
}

template <class T, class Less>
void ReadJson(const Json& json, std::map<std::string, T, Less>& map, const JsonOptions& options) {
  if (json.is_null()) return;
  if (!json.is_object()) ThrowExpected("an object", json);
  map.clear();
  for (auto member = json.begin(); member != json.end(); ++member) ReadJson(*member, map[member.key()], options);
}

/// Hands each member of an object to `readField`, which answers whether it knows the key.
void ReadMembers(const Json& json, const JsonOptions& options,
                 const std::function<bool(const std::string& key, const Json& value)>& readField);
/// Logs a field that salvaging left as it was.
void LogSalvagedField(const std::type_info& record, std::string_view key, const JsonError& error);

template <Record T>
void ReadJson(const Json& json, T& record, const JsonOptions& options) {
  ReadMembers(json, options, [&](const std::string& key, const Json& value) {
    bool known = false;
    ForEachField(record, [&](const char* name, auto& field) {
      if (key != name) return;
      known = true;
      if (!options.salvage) return ReadJson(value, field, options);
      // Into a copy, since a list that fails half way has lost what it had.
      auto read = field;
      try {
        ReadJson(value, read, options);
        field = std::move(read);
      } catch (const JsonError& error) {
        LogSalvagedField(typeid(T), key, error);
      }
    });
    return known;
  });
}

template <Record T>
void ReadJson(const Json& json, std::shared_ptr<T>& record, const JsonOptions& options) {
  record = json.is_null() ? nullptr : std::make_shared<T>();
  if (record) ReadJson(json, *record, options);
}

template <class E>
  requires std::is_enum_v<E>
Json WriteJson(E value, const JsonOptions&) {
  return static_cast<int>(value);
}

template <class T>
Json WriteJson(const std::optional<T>& value, const JsonOptions& options) {
  return value ? WriteJson(*value, options) : Json();
}

template <class T>
Json WriteJson(const std::shared_ptr<T>& value, const JsonOptions& options) {
  return value ? WriteJson(*value, options) : Json();
}

template <class T>
Json WriteJson(const std::vector<T>& list, const JsonOptions& options) {
  Json json = Json::array();
  for (const T& element : list) json.push_back(WriteJson(element, options));
  return json;
}

template <class T, class Less>
Json WriteJson(const std::map<std::string, T, Less>& map, const JsonOptions& options) {
  Json json = Json::object();
  for (const auto& [key, value] : map) json[key] = WriteJson(value, options);
  return json;
}

template <Record T>
Json WriteJson(const T& record, const JsonOptions& options) {
  Json json = Json::object();
  ForEachField(record, [&](const char* name, const auto& field) { json[name] = WriteJson(field, options); });
  return json;
}

/// Appends the text that JsonText(WriteJson(value)) gives, byte for byte, without building the tree first: records are
/// written on every save. A type that overloads WriteJson overloads this too.
void WriteJsonText(std::string& out, const Json& value, const JsonOptions&);
void WriteJsonText(std::string& out, bool value, const JsonOptions&);
void WriteJsonText(std::string& out, int value, const JsonOptions&);
void WriteJsonText(std::string& out, int64_t value, const JsonOptions&);
void WriteJsonText(std::string& out, uint32_t value, const JsonOptions&);
void WriteJsonText(std::string& out, float value, const JsonOptions&);
void WriteJsonText(std::string& out, double value, const JsonOptions&);
void WriteJsonText(std::string& out, const std::string& value, const JsonOptions&);
void WriteJsonText(std::string& out, Vec2 value, const JsonOptions&);
void WriteJsonText(std::string& out, Vec3 value, const JsonOptions&);
void WriteJsonText(std::string& out, Color value, const JsonOptions&);
void WriteJsonText(std::string& out, DateTime value, const JsonOptions&);

template <class E>
  requires std::is_enum_v<E>
void WriteJsonText(std::string& out, E value, const JsonOptions& options) {
  WriteJsonText(out, static_cast<int>(value), options);
}

template <class T>
void WriteJsonText(std::string& out, const std::optional<T>& value, const JsonOptions& options) {
  value ? WriteJsonText(out, *value, options) : void(out += "null");
}

template <class T>
void WriteJsonText(std::string& out, const std::shared_ptr<T>& value, const JsonOptions& options) {
  value ? WriteJsonText(out, *value, options) : void(out += "null");
}

template <class T>
void WriteJsonText(std::string& out, const std::vector<T>& list, const JsonOptions& options) {
  out += '[';
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    WriteJsonText(out, list[i], options);
  }
  out += ']';
}

template <class T, class Less>
void WriteJsonText(std::string& out, const std::map<std::string, T, Less>& map, const JsonOptions& options) {
  out += '{';
  for (bool first = true; const auto& [key, value] : map) {
    if (!std::exchange(first, false)) out += ',';
    WriteJsonText(out, key, options);
    out += ':';
    WriteJsonText(out, value, options);
  }
  out += '}';
}

template <Record T>
void WriteJsonText(std::string& out, const T& record, const JsonOptions& options) {
  out += '{';
  bool first = true;
  ForEachField(record, [&](const char* name, const auto& field) {
    if (!std::exchange(first, false)) out += ',';
    out += '"';
    out += name;  // a field's name is an identifier: nothing to escape
    out += "\":";
    WriteJsonText(out, field, options);
  });
  out += '}';
}

template <class T>
Json ToJson(const T& value) {
  return WriteJson(value, JsonOptions{});
}

template <class T>
T FromJson(const Json& json, const JsonOptions& options = {}) {
  T value{};
  ReadJson(json, value, options);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  std::string text;
  WriteJsonText(text, value, JsonOptions{});
  return text;
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

}  // namespace nuvo
