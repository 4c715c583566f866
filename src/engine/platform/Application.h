#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/flow/Signal.h"

namespace nuvo {

enum class RuntimePlatform {
  MacEditor = 0,
  MacPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhone = 8,
  Android = 11
};

enum class SystemLanguage { English, Chinese, Japanese, Korean, Russian, Other };

/// What the game knows and asks of the program it runs in: `Service<Application>()`.
class Application {
 public:
  /// The engine presents itself as the phone the game was designed for, so that the game has one code path.
  static constexpr RuntimePlatform kPlatform = RuntimePlatform::Android;
  static constexpr std::string_view kIdentifier = "com.roduvizo.nuvo";
  static constexpr bool kIsEditor = false;

  static std::string DeviceModel();
  static std::string OperatingSystem();

  bool isDevelopmentBuild = false;
  int targetFrameRate = 60;            ///< Frames a second in a window; zero or less means the default.
  bool showsBusyIndicator = false;     ///< The window shows it as the waiting pointer.
  std::string languageCode = "en_US";  ///< The device's language and country; see ToLanguageCode.

  SystemLanguage Language() const { return LanguageOf(languageCode); }
  /// Other for a language that the game has no texts in.
  static SystemLanguage LanguageOf(std::string_view code);

  /// Asks for the program to end after this frame.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// The same for a run that cannot go on. The program shows the reason and ends with a failure status.
  void QuitWithFailure(std::string reason) {
    failure_ = std::move(reason);
    Quit();
  }
  /// Empty unless QuitWithFailure was called.
  const std::string& Failure() const { return failure_; }

  /// Tells the player of a fault that play goes on after, and waits until it has been read. It is logged, and shown
  /// only where faultShower is set.
  void ShowFault(const std::string& text);
  /// What really shows a fault. Only the windowed game sets it, so scripts and tests wait for nobody.
  std::function<void(const std::string& text)> faultShower;

  /// True for web and mail addresses and for pages that ship with the game.
  static bool CanOpenUrl(std::string_view url);
  /// Shows the address in the user's browser or mail program. One that cannot be opened is logged and skipped.
  void OpenUrl(const std::string& url);
  /// Every address opened in this run, in order.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  /// What really opens an address. Only the windowed game sets it, so scripts and tests open nothing.
  std::function<void(const std::string& url)> urlOpener;
  /// With an address that the opener could not show, such as a web page on a desktop without a browser.
  Signal<std::string> urlNotOpened;

 private:
  bool quitRequested_ = false;
  std::string failure_;
  std::vector<std::string> openedUrls_;
};

/// A locale name in the form phones report: "zh-tw" and "zh_TW.UTF-8" give "zh_TW", "zh" gives "zh_CN", "C" "en_US".
std::string ToLanguageCode(std::string_view locale);

}  // namespace nuvo
