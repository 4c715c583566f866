#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "kernel/services/ComponentService.h"

namespace nuvo {

struct LocalGameNotification {
  std::string title, body, image;
  DateTime time;
};

/// Notifications to show at a given time.
class ILocalNotificationServices {
 public:
  virtual ~ILocalNotificationServices() = default;
  virtual LocalGameNotification Schedule(std::string title, std::string body, std::string image, DateTime time) = 0;
  /// In the order of their scheduling.
  virtual const std::vector<LocalGameNotification>& Pending() const = 0;
};

/// Only lists them: nothing reaches the device.
template <class Provider>
class ListedNotifications : public Provider, public ILocalNotificationServices {
 public:
  LocalGameNotification Schedule(std::string title, std::string body, std::string image, DateTime time) override {
    return pending_.emplace_back(std::move(title), std::move(body), std::move(image), time);
  }
  const std::vector<LocalGameNotification>& Pending() const override { return pending_; }

 private:
  std::vector<LocalGameNotification> pending_;
};

class NullNotifications : public ListedNotifications<NullService> {};
/// The same as a component for the application's node.
class EngineNotifications : public ListedNotifications<ComponentService> {};

}  // namespace nuvo
