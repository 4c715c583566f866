#include "kernel/config/DataElement.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/core/Service.h"
#include "kernel/config/DataNodes.h"
#include "kernel/config/JsonParser.h"

namespace nuvo {
namespace {

class NullElement : public DataElement {
 public:
  DataType Type() const override { return DataType::Null; }
  std::string ToString() const override { return {}; }
  void Save(std::ostream& stream) const override { stream << "null"; }
};

[[noreturn]] void ThrowNotPrimitive(std::string_view wanted) {
  throw DataCastError(fmt::format("only a primitive value converts to {}", wanted));
}

/// Copies the string that starts at `at` in the form that the JSON reader knows, and answers where it ends.
size_t CopyString(std::string_view text, size_t at, std::string& out) {
  const char quote = text[at];
  out += '"';
  for (++at; at < text.size() && text[at] != quote; ++at) {
    if (text[at] == '\\' && at + 1 < text.size()) {
      if (text[++at] != '\'') out += '\\';
      out += text[at];
    } else if (text[at] == '"' || uint8_t(text[at]) < ' ') {
      out += fmt::format("\\u{:04x}", int(text[at]));
    } else {
      out += text[at];
    }
  }
  if (at < text.size()) out += '"';
  return at + 1;
}

/// Our documents may have single-quoted strings and raw control characters, which the JSON reader refuses.
std::string WithStandardStrings(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '"' || text[at] == '\'') {
      at = CopyString(text, at, out);
      continue;
    }
    // A comment is copied whole, because a quote in it starts no string.
    const std::string_view rest = text.substr(at);
    const size_t length = rest.starts_with("//") ? rest.find('\n') : rest.starts_with("/*") ? rest.find("*/", 2) : 0;
    const std::string_view plain =
        length == rest.npos ? rest : rest.substr(0, length + (rest.starts_with("/*") ? 2 : 1));
    out += plain;
    at += plain.size();
  }
  return out;
}

}  // namespace

std::shared_ptr<IJsonParser>& IJsonParser::Current() {
  struct Chosen {
    std::shared_ptr<IJsonParser> parser = std::make_shared<ReaderJsonParser>();
  };
  return Service<Chosen>().parser;
}

DataPtr ReaderJsonParser::Parse(std::string_view json) const {
  return DataElement::ToDataElement(ParseJson(WithStandardStrings(json)));
}

DataPtr DataElement::Parse(std::string_view json) {
  const DataPtr root = IJsonParser::Current()->Parse(json);
  if (!root) throw JsonError("the document has no value");
  root->parsed_ = Parsed{std::string(json), root->DataElement::ToString()};
  return root;
}

DataPtr DataElement::ToDataElement(const Json& value) {
  if (value.is_object()) {
    const auto object = std::make_shared<DataObject>();
    for (auto member = value.begin(); member != value.end(); ++member)
      object->Set(member.key(), ToDataElement(*member));
    return object;
  }
  if (value.is_array()) {
    const auto array = std::make_shared<DataArray>();
    for (const Json& element : value) array->Add(ToDataElement(element));
    return array;
  }
  if (value.is_boolean()) return ToDataPrimitive(value.get<bool>());
  if (value.is_string()) return ToDataPrimitive(value.get<std::string>());
  if (value.is_number_float()) return ToDataPrimitive(value.get<double>());
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>()))
    return ToDataPrimitive(value.get<uint64_t>());
  return value.is_number() ? ToDataPrimitive(value.get<int64_t>()) : nullptr;
}

const DataPtr& DataElement::Null() {
  static const DataPtr null = std::make_shared<NullElement>();
  return null;
}

std::string DataElement::ToString() const {
  std::ostringstream stream;
  Save(stream);
  return parsed_ && parsed_->saved == stream.view() ? parsed_->input : std::move(stream).str();
}

bool DataElement::ToBool() const { ThrowNotPrimitive("a boolean"); }
int64_t DataElement::ToLong() const { ThrowNotPrimitive("an integer"); }
double DataElement::ToDouble() const { ThrowNotPrimitive("a number"); }

int DataElement::ToInt() const {
  const int64_t value = dynamic_cast<const DataPrimitve*>(this) ? ToLong() : 0;
  if (!std::in_range<int>(value)) throw DataCastError(fmt::format("{} is too large for an integer", value));
  return int(value);
}

}  // namespace nuvo
