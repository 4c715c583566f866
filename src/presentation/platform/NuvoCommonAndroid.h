#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// The bridge to the studio's native plug-in. Its one instance, made at first use, takes the plug-in's messages.
/// Without the plug-in every call does nothing and every question answers false.
class NuvoCommonAndroid : public Component {
 public:
  using Texts = std::vector<std::string>;
  using Parameters = std::map<std::string, std::string>;

  static NuvoCommonAndroid& Instance();

  static bool IsAppInstalled(const std::string& packageName);
  static bool CanOpenUrl(const std::string& address);
  /// Such as "ja_JP"; "en-US" without the plug-in.
  static std::string GetCurrentLanguage();

  // Analytics. Texts hold each key followed by its value.
  static void FlurryStartSession(const std::string& key);
  static void FlurryEndSession();
  static void LogEvent(const std::string& name, const Texts& parameters);
  static void LogEvent(const std::string& name, const Parameters& parameters, bool timed);
  static void LogEventNotWithPara(const std::string& name);
  static void LogEventTimed(const std::string& name, const Texts& parameters, bool timed);
  static void LogEventTimedNotWithPara(const std::string& name, bool timed);
  static void EndTimedEvent(const std::string& name);
  static void EndTimedEventNotWithPara(const std::string& name) { EndTimedEvent(name); }
  static void EndTimedEventNotWithPara(const std::string& name, const Texts& parameters);
  static void EndLogEvent(const std::string& name, const Parameters& parameters);

  // The plug-in of this platform has none of these.
  static void InitApp() {}
  static void ShareContentBySinaWeibo(const std::string& picturePath, const std::string& text) {}
  static void ShareContentByFacebook(const std::string& picturePath, const std::string& text) {}
  static void ShareContentByMail(const std::string& picturePath, const std::string& title, const std::string& text,
                                 const std::string& address) {}

  Signal<> shareContentSucceeded, shareContentCancelled;
  Signal<std::string> shareContentFailed;

  // The plug-in's messages.
  void ShareContentSucceeded() { shareContentSucceeded.Dispatch(); }
  void ShareContentCancelled() { shareContentCancelled.Dispatch(); }
  void ShareContentFailed(std::string error) { shareContentFailed.Dispatch(std::move(error)); }
};

}  // namespace nuvo
