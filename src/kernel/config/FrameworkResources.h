#pragma once

#include <fmt/format.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace nuvo {

/// Where the framework's resources are looked for, the most specific first.
inline constexpr std::array<std::string_view, 4> kFrameworkFolders{"Android/LocalFramework", "LocalFramework",
                                                                   "Android/Framework", "Framework"};

/// Logs that the folder of that index does not have the resource.
void LogFrameworkMiss(std::string_view name, size_t folder);

/// The first resource of that name along the framework folders; null, with a warning, when there is none.
template <class T>
std::shared_ptr<T> LoadFrameworkResource(std::string_view name) {
  for (size_t folder = 0; folder < kFrameworkFolders.size(); ++folder) {
    if (auto resource = Resources::Load<T>(fmt::format("{}/{}", kFrameworkFolders[folder], name))) return resource;
    LogFrameworkMiss(name, folder);
  }
  return nullptr;
}

/// Every resource of that name, in the order of the folders.
template <class T>
std::vector<std::shared_ptr<T>> LoadCascadingFrameworkResource(std::string_view name) {
  std::vector<std::shared_ptr<T>> copies;
  for (const std::string_view folder : kFrameworkFolders)
    if (auto resource = Resources::Load<T>(fmt::format("{}/{}", folder, name))) copies.push_back(std::move(resource));
  return copies;
}

}  // namespace nuvo
