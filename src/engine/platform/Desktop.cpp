#include "engine/platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ranges>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace nuvo {

std::string DesktopLanguageCode() {
  // LANGUAGE is the user's list of choices, as in "fr:ja": the first that the game has texts in wins.
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    for (const auto choice : std::views::split(std::string_view(list), ':')) {
      const std::string code = ToLanguageCode(std::string_view(choice.begin(), choice.end()));
      if (!choice.empty() && Application::LanguageOf(code) != SystemLanguage::Other) return code;
    }
  }
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return ToLanguageCode(locale);
  }
  return ToLanguageCode("");
}

namespace {

void TellNotOpened(const std::string& url) { Service<Application>().urlNotOpened.Dispatch(url); }

/// Looks once a frame whether the opener has ended, since only its status tells that nothing could open the address.
void WatchOpener(pid_t child, std::string url) {
  Frame::Once(Phase::Platform, [child, url = std::move(url)]() mutable {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == 0) return WatchOpener(child, std::move(url));
    if (ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    Log::Warning("Nothing on the desktop could open {}", url);
    TellNotOpened(url);
  });
}

}  // namespace

void OpenOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int reason = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Warning("Cannot start {}: {}", program, std::strerror(reason));
    return TellNotOpened(url);
  }
  // The opener may stay for as long as the browser does.
  WatchOpener(child, url);
}

void SurviveFailedWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace nuvo
