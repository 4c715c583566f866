#pragma once

namespace nuvo {

/// The publishing SDK's say in the back key.
class IRelayCoreServices {
 public:
  virtual ~IRelayCoreServices() = default;
  /// True when the SDK has used the key, to close one of its own screens.
  virtual bool OnBackPressed() = 0;
};

class NullRelayCoreServices : public IRelayCoreServices {
 public:
  bool OnBackPressed() override { return false; }
};

}  // namespace nuvo
