/*
 * Converts basic values, vectors, colours and dates between JSON and C++, and supplies the parsing
 * and error reporting that the header's templates rely on. Readers check the kind and range before
 * they assign, and most leave the value alone on null. Failures travel as JsonError, and
 * ReadMembers puts the member's key in front on the way up. Writing has two paths, WriteJson for a
 * tree and WriteJsonText for direct text, which must give the same bytes, so a change to one needs
 * the matching change in the other.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace nuvo {
namespace {

/// Copying and writing a document recurse, so a hostile one could overflow the stack.
constexpr int kDeepestNesting = 200;

// Null keeps the value. A number stored as a double is taken too, so 3.0 gives 3. For int64_t the
// limit rounds up to 2^63 as a double, so the strict < keeps the conversion in range; the negated
// test also turns away NaN.
template <class Integer>
void ReadInteger(const Json& json, Integer& value) {
  if (json.is_null()) return;
  // Tested first, because is_number_integer is true for unsigned numbers as well, and one above
  // the int64_t range would be misread there.
  if (json.is_number_unsigned()) {
    if (!std::in_range<Integer>(json.get<uint64_t>())) ThrowExpected("a smaller number", json);
  } else if (json.is_number_integer()) {
    if (!std::in_range<Integer>(json.get<int64_t>())) ThrowExpected("a smaller number", json);
  } else if (!json.is_number() || !(std::abs(json.get<double>()) < double(std::numeric_limits<Integer>::max()))) {
    ThrowExpected("a whole number", json);
  }
  value = Integer(json.get<int64_t>());
}

/// Reads a list, an object with one-letter keys, or one number for all.
void ReadFloats(const Json& json, std::string_view keys, std::initializer_list<float*> fields) {
  if (json.is_null()) return;
  // A list may be shorter than the keys but needs at least two numbers: [1, 2] read into a Vec3
  // sets x and y and keeps z, while [1] or four numbers throw.
  const bool isList = json.is_array() && json.size() >= 2 && json.size() <= keys.size();
  if (!isList && !json.is_object() && !json.is_number()) ThrowExpected(fmt::format("{} numbers", keys.size()), json);
  // A misspelt key would otherwise leave its number at the default without a word.
  if (json.is_object())
    for (const auto& item : json.items())
      if (item.key().size() != 1 || keys.find(item.key()[0]) == keys.npos)
        ThrowExpected(fmt::format("only the keys \"{}\"", fmt::join(keys, "\", \"")), json);
  // Keys and fields are paired by position, so both must be given in the same order. A single
  // number goes to every field.
  for (size_t i = 0; float* field : fields) {
    const std::string key(1, keys[i]);
    if (json.is_number()) ReadJson(json, *field, {});
    if (isList && i < json.size()) ReadJson(json[i], *field, {});
    // `contains` is false for anything but an object, so lists and plain numbers pass by here. An
    // absent key keeps its field.
    if (json.contains(key)) ReadJson(json[key], *field, {});
    ++i;
  }
}

/// The float as WriteJson stores it: the double nearest its shortest text.
double StoredFloat(float value) {
  // For 0.1f the text is "0.1", which parses to the double 0.1. Widening the float directly would
  // bring its rounding error into the output.
  char text[32];
  const char* end = fmt::format_to_n(text, sizeof text, "{}", value).out;
  double wide = 0;
  std::from_chars(text, end, wide);
  return wide;
}

// The text twin of WriteFloats: a Vec2 of 1 and 0.5 appends {"x":1.0,"y":0.5}. Keys must come in
// the same order in both.
void WriteFloatsText(std::string& out, std::string_view keys, std::initializer_list<float> values) {
  out += '{';
  for (size_t i = 0; float value : values) {
    if (i > 0) out += ',';
    out += {'"', keys[i++], '"', ':'};
    WriteJsonText(out, value, {});
  }
  out += '}';
}

/// Whether the library's dump copies the text as it is: no escapes and no bytes whose UTF-8 it checks.
bool IsPlainText(std::string_view text) {
  // DEL (0x7F) counts as plain, since JsonText dumps without forcing ASCII and so leaves it
  // unescaped.
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80 || c == '"' || c == '\\')
      return false;
  return true;
}

template <class Integer>
void WriteInteger(std::string& out, Integer value) {
  // The longest case, the lowest int64_t, takes 20 characters. to_chars adds no terminator, so the
  // returned end sets the length.
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

Json WriteFloats(std::string_view keys, std::initializer_list<float> values) {
  Json json = Json::object();
  for (size_t i = 0; float value : values) json[std::string(1, keys[i++])] = WriteJson(value, {});
  return json;
}

}  // namespace

Json ParseJson(std::string_view text) {
  // Called by the parser as it goes, so the depth is refused before the whole tree is built.
  // JsonError is no Json::exception, so it passes the catch below unchanged.
  auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // Rewrapped so that callers need to catch only JsonError, whichever way the parse fails.
    throw JsonError(error.what());
  }
}

// The text "null" gives a filled optional holding a null Json; only a failed parse gives an empty
// one.
std::optional<Json> TryParseJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const JsonError&) {
    return {};
  }
}

// Without `replace`, dump throws the library's own exception on invalid UTF-8, and ThrowExpected
// calls this while it builds its message.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Secrets are masked before the text is cut to 60 characters; cutting first could leave part of a
// secret that no longer matches.
void ThrowExpected(std::string_view kind, const Json& found) {
  throw JsonError(fmt::format("expected {}, found {:.60}", kind, Log::WithoutSecrets(JsonText(found))));
}

void ReadMembers(const Json& json, const JsonOptions& options,
                 const std::function<bool(const std::string&, const Json&)>& readField) {
  if (json.is_null()) return;
  if (!json.is_object()) ThrowExpected("an object", json);
  for (auto member = json.begin(); member != json.end(); ++member) {
    try {
      // Thrown inside the try, so that this error gets its key in front like the others.
      if (!readField(member.key(), *member) && options.strict) throw JsonError("no such field");
    } catch (const JsonError& error) {
      // Nested records add up to a path: a bool in a float field gives "body: speed: expected a
      // number, found true".
      throw JsonError(fmt::format("{}: {}", member.key(), error.what()));
    }
  }
}

void LogSalvagedField(const std::type_info& record, std::string_view key, const JsonError& error) {
  Log::Warning("{}.{} is left at its default: {}", TypeName(record), key, error.what());
}

// Unlike the readers below, this one copies a null as a value.
void ReadJson(const Json& json, Json& value, const JsonOptions&) { value = json; }
void ReadJson(const Json& json, int& value, const JsonOptions&) { ReadInteger(json, value); }
void ReadJson(const Json& json, int64_t& value, const JsonOptions&) { ReadInteger(json, value); }
void ReadJson(const Json& json, uint32_t& value, const JsonOptions&) { ReadInteger(json, value); }
void ReadJson(const Json& json, Vec2& v, const JsonOptions&) { ReadFloats(json, "xy", {&v.x, &v.y}); }
void ReadJson(const Json& json, Vec3& v, const JsonOptions&) { ReadFloats(json, "xyz", {&v.x, &v.y, &v.z}); }
void ReadJson(const Json& json, Vec4& v, const JsonOptions&) { ReadFloats(json, "xyzw", {&v.x, &v.y, &v.z, &v.w}); }

// The object form uses the keys "w" and "h"; "width" throws as an unknown key.
void ReadJson(const Json& json, Rect& r, const JsonOptions&) {
  ReadFloats(json, "xywh", {&r.x, &r.y, &r.width, &r.height});
}

void ReadJson(const Json& json, bool& value, const JsonOptions&) {
  if (json.is_null()) return;
  if (!json.is_boolean()) ThrowExpected("true or false", json);
  value = json.get<bool>();
}

void ReadJson(const Json& json, double& value, const JsonOptions&) {
  if (json.is_null()) return;
  if (!json.is_number()) ThrowExpected("a number", json);
  value = json.get<double>();
}

// Starts from the present value, so that a null, which the double reader skips, leaves it as it
// was. 1e39 is a valid double but throws here, since converting it would exceed the float range.
void ReadJson(const Json& json, float& value, const JsonOptions& options) {
  double wide = value;
  ReadJson(json, wide, options);
  if (!(std::abs(wide) <= std::numeric_limits<float>::max())) ThrowExpected("a smaller number", json);
  value = float(wide);
}

void ReadJson(const Json& json, std::string& value, const JsonOptions&) {
  if (json.is_null()) return;
  if (!json.is_string()) ThrowExpected("a text", json);
  value = json.get<std::string>();
}

// Whatever is not a text goes to ReadFloats, null included. [1, 0, 0] keeps the present alpha, but
// a single 0.5 sets alpha too.
void ReadJson(const Json& json, Color& color, const JsonOptions&) {
  if (!json.is_string()) return ReadFloats(json, "rgba", {&color.r, &color.g, &color.b, &color.a});
  const auto parsed = Color::Parse(json.get<std::string>());
  if (!parsed) ThrowExpected("a colour", json);
  color = *parsed;
}

void ReadJson(const Json& json, DateTime& value, const JsonOptions&) {
  if (json.is_null()) return;
  // A value of another kind and a text that does not parse both end as nullopt, and so in the same
  // error.
  const auto parsed = json.is_string() ? ParseDateTime(json.get<std::string>()) : std::nullopt;
  if (!parsed) ThrowExpected("a date", json);
  value = *parsed;
}

Json WriteJson(const Json& value, const JsonOptions&) { return value; }
Json WriteJson(bool value, const JsonOptions&) { return value; }
Json WriteJson(int value, const JsonOptions&) { return value; }
Json WriteJson(int64_t value, const JsonOptions&) { return value; }
Json WriteJson(uint32_t value, const JsonOptions&) { return value; }
Json WriteJson(double value, const JsonOptions&) { return value; }
Json WriteJson(const std::string& value, const JsonOptions&) { return value; }
Json WriteJson(Vec2 v, const JsonOptions&) { return WriteFloats("xy", {v.x, v.y}); }
Json WriteJson(Vec3 v, const JsonOptions&) { return WriteFloats("xyz", {v.x, v.y, v.z}); }
Json WriteJson(Color c, const JsonOptions&) { return WriteFloats("rgba", {c.r, c.g, c.b, c.a}); }
Json WriteJson(DateTime value, const JsonOptions&) { return FormatDateTime(value); }

// Through its shortest text, so that 0.1f is written 0.1 and not 0.10000000149011612.
Json WriteJson(float value, const JsonOptions&) { return StoredFloat(value); }

void WriteJsonText(std::string& out, const Json& value, const JsonOptions&) { out += JsonText(value); }
void WriteJsonText(std::string& out, bool value, const JsonOptions&) { out += value ? "true" : "false"; }
void WriteJsonText(std::string& out, int value, const JsonOptions&) { WriteInteger(out, value); }
void WriteJsonText(std::string& out, int64_t value, const JsonOptions&) { WriteInteger(out, value); }
void WriteJsonText(std::string& out, uint32_t value, const JsonOptions&) { WriteInteger(out, value); }
// Takes the same detour through StoredFloat as WriteJson, or the two paths would differ in their
// digits.
void WriteJsonText(std::string& out, float value, const JsonOptions& options) {
  WriteJsonText(out, StoredFloat(value), options);
}

void WriteJsonText(std::string& out, double value, const JsonOptions&) {
  // JSON has no infinity or NaN, and the library's dump writes null for them as well. Its to_chars
  // accepts finite numbers only, so this test must come first.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The library's own shortest form, which its dump writes.
  char text[64];
  // std::to_chars would not do: it writes 1.0 as "1", where the dump writes "1.0".
  out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

void WriteJsonText(std::string& out, const std::string& value, const JsonOptions&) {
  // Text with quotes, backslashes, control characters or non-ASCII bytes goes through the dump,
  // which escapes it and replaces invalid UTF-8; the rest is copied without building a Json.
  if (!IsPlainText(value)) {
    out += JsonText(value);
    return;
  }
  out += '"';
  out += value;
  out += '"';
}

void WriteJsonText(std::string& out, Vec2 v, const JsonOptions&) { WriteFloatsText(out, "xy", {v.x, v.y}); }
void WriteJsonText(std::string& out, Vec3 v, const JsonOptions&) { WriteFloatsText(out, "xyz", {v.x, v.y, v.z}); }
void WriteJsonText(std::string& out, Color c, const JsonOptions&) {
  WriteFloatsText(out, "rgba", {c.r, c.g, c.b, c.a});
}
void WriteJsonText(std::string& out, DateTime value, const JsonOptions& options) {
  WriteJsonText(out, FormatDateTime(value), options);
}

}  // namespace nuvo
