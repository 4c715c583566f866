#pragma once

namespace nuvo {

/// Whether the device is online. The online layer's NetworkCheck answers it.
class IReachability {
 public:
  virtual ~IReachability() = default;

  virtual bool HasInternetConnection() = 0;
};

}  // namespace nuvo
