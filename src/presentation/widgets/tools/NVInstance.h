#pragma once

#include "engine/flow/Context.h"
#include "kernel/context/ContextRoot.h"

namespace nuvo::NVTool {

/// The game context's T, for code that has no Inject members. Throws if there is no such context or row.
template <class T>
T& GetInstance() {
  return ContextRoot::Find()->GetGameRoot()->GetContext()->Get<T>();
}

}  // namespace nuvo::NVTool
