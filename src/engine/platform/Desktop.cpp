#include "engine/platform/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace nuvo {

std::string DesktopLanguageCode() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return ToLanguageCode(locale);
  }
  return ToLanguageCode("");
}

void OpenOnDesktop(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int reason = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    Log::Error("Cannot start {}: {}", program, std::strerror(reason));
    return;
  }
  // The opener may stay for as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void SurviveFailedWrites() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace nuvo
