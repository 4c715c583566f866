#pragma once

#include <memory>
#include <string_view>

#include "kernel/config/DataElement.h"

namespace nuvo {

/// What DataElement::Parse reads its text with.
class IJsonParser {
 public:
  virtual ~IJsonParser() = default;
  /// Null for a text without a value. Throws JsonError.
  virtual DataPtr Parse(std::string_view json) const = 0;

  /// The parser of this run; at first a ReaderJsonParser.
  static std::shared_ptr<IJsonParser>& Current();
};

/// Also takes comments, single-quoted strings and raw control characters.
class ReaderJsonParser : public IJsonParser {
 public:
  DataPtr Parse(std::string_view json) const override;
};

}  // namespace nuvo
