#pragma once

#include <memory>
#include <string>

#include "engine/flow/Operation.h"
#include "engine/resources/Bundle.h"

namespace nuvo {

struct BundleLoad : Operation {
  std::shared_ptr<Bundle> bundle;  ///< Empty if it failed,
  std::string error;               ///< and then why.
};

/// Loads the bundle at a path, a "file://" address or an http address; it is done in a later frame. A download is kept
/// on disk under its address and version, and not made again while that copy is sound. Local files are read in place.
std::shared_ptr<BundleLoad> LoadBundle(const std::string& address, int version);

/// Deletes the kept downloads. Loaded bundles and loads in flight are not harmed.
void ClearBundleCache();

}  // namespace nuvo
