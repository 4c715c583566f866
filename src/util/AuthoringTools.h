#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

/// Writing assets and archives is the bake's work. In the running game these calls do nothing.

namespace DataAssetUtility {
template <class Asset>
void CreateAsset(std::string_view fileName) {}
}  // namespace DataAssetUtility

class ZipUtil {
 public:
  void Unzip(std::string_view zipFilePath, std::string_view location) {}
  void Zip(std::string_view zipFileName, const std::vector<std::string>& files) {}
  std::optional<std::string> ZipDirectoryContents(std::string_view zipFileName, std::string_view directoryPath) {
    return {};
  }
};

}  // namespace nuvo
