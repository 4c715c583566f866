/*
 * Gives the game an interface for system notifications and an implementation that does nothing but
 * log. Callers can initialise, post, schedule and cancel as usual, and no notification reaches the
 * player. The enabled flag is the one thing the implementation remembers, and its other methods do
 * not consult it. The command for general notifications is likewise empty.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"

namespace nuvo {

// Carries one notification as a value, so listeners of the signals below need nothing from the
// service to read it.
struct NotificationData {
  std::string title, text;
  int id = 0;
  std::map<std::string, std::string> userData;
};

struct NotificationClickedSignal : Signal<NotificationData> {};
struct NotificationsReceivedSignal : Signal<std::vector<NotificationData>> {};

/// The system's notifications.
class INotificationService {
 public:
  using Text = const std::string&;

  // Virtual, so that an implementation can be deleted through this interface.
  virtual ~INotificationService() = default;
  virtual bool IsInitialised() = 0;
  virtual bool Initialize() = 0;
  // Text is a reference, so an implementation that needs the strings after the call has to copy
  // them. The id is what the cancel and hide calls take.
  virtual void PostNotification(Text title, Text text, int id, Text notificationProfile) = 0;
  virtual void ScheduleNotification(DateTime triggerDateTime, Text title, Text text, int id,
                                    Text notificationProfile) = 0;
  virtual void ScheduleNotificationRepeating(DateTime firstTriggerDateTime, int intervalSeconds, Text title, Text text,
                                             int id, Text notificationProfile) = 0;
  virtual bool NotificationsEnabled() = 0;
  virtual void SetNotificationsEnabled(bool enabled) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void HideNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void HideAllNotifications() = 0;
  virtual int GetBadge() = 0;
  virtual void SetBadge(int badgeNumber) = 0;
};

/// The only one there is: the game never calls a child back.
class NullNotificationService : public INotificationService {
 public:
  // True even before Initialize, so a caller that checks first need not call it.
  bool IsInitialised() override { return true; }
  bool Initialize() override {
    Log::Info("Init Notification Service");
    return true;
  }
  // The posting and scheduling calls log a fixed line and drop their arguments, id included, so
  // there is nothing for a later cancel to find.
  void PostNotification(Text, Text, int, Text) override { Log::Info("post Notification"); }
  void ScheduleNotification(DateTime, Text, Text, int, Text) override { Log::Info("schedule Notification"); }
  void ScheduleNotificationRepeating(DateTime, int, Text, Text, int, Text) override {
    Log::Info("schedule repeating Notification");
  }
  bool NotificationsEnabled() override { return notificationsEnabled_; }
  // Stored just so that NotificationsEnabled gives back what was set; turning it off does not
  // silence the log lines.
  void SetNotificationsEnabled(bool enabled) override { notificationsEnabled_ = enabled; }
  void CancelNotification(int id) override { Log::Info("cancel Notification id: {}", id); }
  void HideNotification(int id) override { Log::Info("hide Notification id: {}", id); }
  void CancelAllNotifications() override { Log::Info("cancel all Notifications"); }
  void HideAllNotifications() override { Log::Info("hide all Notifications"); }
  // Stays 0 whatever SetBadge was given: after SetBadge(5) this still returns 0.
  int GetBadge() override { return 0; }
  void SetBadge(int) override {}

 private:
  bool notificationsEnabled_ = true;
};

struct RequestGeneralLocalNotificationSignal : Signal<> {};

/// The game has no general notifications to schedule.
class RequestGeneralLocalNotificationCommand : public Command {
 public:
  // Running the command has no effect.
  void Execute() override {}
};

}  // namespace nuvo
