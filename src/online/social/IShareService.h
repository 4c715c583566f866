#pragma once

#include <string>

namespace nuvo {

/// Recommends the game through the device's share sheet.
class IShareService {
 public:
  virtual ~IShareService() = default;

  virtual void Init() = 0;
  virtual void ShareWithImage(const std::string& shareSubject, const std::string& shareBodyText,
                              const std::string& appStoreUrl, const std::string& shareHeadLine) = 0;
};

}  // namespace nuvo
