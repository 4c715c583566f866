/*
 * Maps state ids and table names to the function that judges a row from outside, so callers can
 * check a row without knowing its record type.
 */
#include "data/database/Records.h"

#include <map>

namespace nuvo {
namespace {

using RowCheck = std::string (*)(std::string_view, std::string_view);

/// Filled before main, by the records' own source files.
std::map<std::string, RowCheck, std::less<>>& RowChecks() {
  // Created on first use, so it exists whichever source file registers first.
  static std::map<std::string, RowCheck, std::less<>> checks;
  return checks;
}

}  // namespace

std::string UnusableRow(std::string_view name, std::string_view text, std::string_view local) {
  const auto check = RowChecks().find(name);
  return check == RowChecks().end() ? std::string() : check->second(text, local);
}

bool RegisterRowCheck(std::string name, RowCheck check) {
  RowChecks()[std::move(name)] = check;
  return true;
}

}  // namespace nuvo
