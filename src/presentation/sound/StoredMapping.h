#pragma once

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/resources/Resources.h"

namespace nuvo {

/// Loads a sound mapping at its first use and keeps it for the run. A missing one is logged and the defaults serve.
template <class Mapping>
const Mapping& StoredMapping(std::string_view resource) {
  auto& kept = Service<std::shared_ptr<Mapping>>();
  if (!kept) kept = Resources::Load<Mapping>(resource);
  if (!kept) {
    Log::Error("There is no sound mapping \"{}\"", resource);
    kept = std::make_shared<Mapping>();
  }
  return *kept;
}

}  // namespace nuvo
