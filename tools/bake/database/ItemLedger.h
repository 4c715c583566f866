#pragma once

#include <string>
#include <vector>

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// A player keeps what she owns by item id through every update, so an id that has shipped names one item for ever.
/// The ledger lists every such id, one a line; "withdrawn" after an id says that it ships no more and must never name
/// another item. Throws, naming every id at fault, unless `ids` are exactly the ledger's ids that are not withdrawn.
void CheckItemLedger(const fs::path& ledger, const std::vector<std::string>& ids);

}  // namespace nuvo::bake
