#pragma once

#include <string>
#include <vector>

#include "engine/flow/Signal.h"

namespace nuvo {

/// Each names what a synchronisation replaced (state ids, configuration tables, list tables), so that models reload.
struct SyncStatesSignal : Signal<std::vector<std::string>> {};
struct SyncConfigsSignal : Signal<std::vector<std::string>> {};
struct SyncSharedStateSignal : Signal<std::vector<std::string>> {};

}  // namespace nuvo
