#pragma once

#include "kernel/services/IService.h"

namespace nuvo {

/// Something that may answer the back key. Its class must be Tracked.
class IBackButtonListener {
 public:
  virtual ~IBackButtonListener() = default;
  /// For a listener that comes and goes, or whose subclasses decide otherwise.
  virtual void SubscribeToBackButtonEvent() {}
  virtual void UnSubscribeFromBackButtonEvent() {}
  /// True keeps the key from the older listeners.
  virtual bool HandleBackButtonPress() = 0;
};

/// Offers each release of the back key to its listeners, the newest first. A listener leaves when it is destroyed.
class IBackButtonService {
 public:
  virtual ~IBackButtonService() = default;
  virtual void AddListener(IBackButtonListener* listener) = 0;
  virtual void RemoveListener(IBackButtonListener* listener) = 0;
  /// Quits.
  virtual void DefaultBackButtonAction() = 0;
};

class NullBackButtonService : public NullService, public IBackButtonService {
 public:
  void AddListener(IBackButtonListener*) override {}
  void RemoveListener(IBackButtonListener*) override {}
  void DefaultBackButtonAction() override {}
};

}  // namespace nuvo
