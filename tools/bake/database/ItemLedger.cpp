/*
 * Compares the items being baked with a hand-kept list of every id ever used, so that ids are
 * neither lost nor given out twice. The list is read into a map, each baked id is struck off, and
 * what remains has no item. All kinds of fault are gathered into one error, so one bake shows
 * everything to mend.
 */
#include "tools/bake/database/ItemLedger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace nuvo::bake {
namespace {

/// Each id, and whether it is withdrawn.
std::map<std::string, bool> ReadLedger(const fs::path& ledger) {
  std::map<std::string, bool> entries;
  std::istringstream lines(ReadFile(ledger));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string id, mark, more;
    // Blank lines and lines starting with # are skipped.
    if (!(words >> id) || id.starts_with('#')) continue;
    words >> mark >> more;
    // "hat withdrawn" stores hat as true and "hat" alone as false. Another second word, a third
    // word or a repeated id is refused; emplace reports the repeat and runs only if the line is
    // otherwise good.
    if ((!mark.empty() && mark != "withdrawn") || !more.empty() || !entries.emplace(id, !mark.empty()).second)
      throw std::runtime_error(
          fmt::format("{}: \"{}\" should be an id not listed before, alone or followed by "
                      "\"withdrawn\"",
                      ledger.filename().string(), line));
  }
  return entries;
}

}  // namespace

void CheckItemLedger(const fs::path& ledger, const std::vector<std::string>& ids) {
  std::map<std::string, bool> entries = ReadLedger(ledger);
  std::vector<std::string> unlisted, reused;
  // The set drops repeated ids and sorts the rest, so messages come in a steady order.
  for (const std::string& id : std::set(ids.begin(), ids.end())) {
    const auto entry = entries.find(id);
    if (entry == entries.end()) {
      unlisted.push_back(id);
      continue;
    }
    if (entry->second) reused.push_back(id);
    // Struck off even when reused, so an id is reported under one fault only.
    entries.erase(entry);
  }
  std::vector<std::string> missing;
  // A withdrawn id without an item is as it should be.
  for (const auto& [id, withdrawn] : entries)
    if (!withdrawn) missing.push_back(id);

  std::vector<std::string> faults;
  const std::string name = ledger.filename().string();
  if (!unlisted.empty()) faults.push_back(fmt::format("add the new ids to {}: {}", name, fmt::join(unlisted, ", ")));
  if (!reused.empty())
    faults.push_back(
        fmt::format("these ids were withdrawn and can never name an item again: {}", fmt::join(reused, ", ")));
  if (!missing.empty())
    faults.push_back(fmt::format("these ids have shipped, so keep their items or mark them withdrawn in {}: {}", name,
                                 fmt::join(missing, ", ")));
  if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace nuvo::bake
