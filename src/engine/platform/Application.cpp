/*
 * Answers questions about the machine and the user's language, and passes faults and addresses on
 * to hooks that the running program may set. Without a hook a fault is still logged, and an
 * accepted address still joins the list of opened ones. LanguageOf expects codes as ToLanguageCode
 * gives them, with an underscore before the country.
 */
#include "engine/platform/Application.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace nuvo {

namespace {

utsname System() {
  utsname system{};
  uname(&system);
  return system;
}

bool IsShippedPage(const std::filesystem::path& file) {
  return file.extension() == ".html" && std::ranges::any_of(Resources::Folders(), [&](const auto& folder) {
           const auto inside =
               file.lexically_normal().lexically_relative(std::filesystem::absolute(folder).lexically_normal());
           return !inside.empty() && *inside.begin() != "..";
         });
}

}  // namespace

std::string Application::DeviceModel() { return fmt::format("Desktop ({})", System().machine); }

std::string Application::OperatingSystem() {
  const utsname system = System();
  return fmt::format("{} {}", system.sysname, system.release);
}

SystemLanguage Application::LanguageOf(std::string_view code) {
  const std::string_view language = code.substr(0, code.find('_'));
  if (language == "en") return SystemLanguage::English;
  if (language == "zh") return SystemLanguage::Chinese;
  if (language == "ja") return SystemLanguage::Japanese;
  if (language == "ko") return SystemLanguage::Korean;
  if (language == "ru") return SystemLanguage::Russian;
  return SystemLanguage::Other;
}

void Application::ShowFault(const std::string& text) {
  Log::Warning("Shown to the player: {}", text);
  if (faultShower) faultShower(text);
}

bool Application::CanOpenUrl(std::string_view url) {
  constexpr std::string_view kFile = "file://";
  if (url.starts_with(kFile)) return IsShippedPage(url.substr(kFile.size()));
  return url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
}

void Application::OpenUrl(const std::string& url) {
  if (!CanOpenUrl(url)) {
    Log::Warning("Not opening \"{}\": only web and mail addresses and the game's own pages are opened", url);
    return;
  }
  openedUrls_.push_back(url);
  if (urlOpener) urlOpener(url);
}

std::string ToLanguageCode(std::string_view locale) {
  std::string code(locale.substr(0, locale.find_first_of(".@:")));
  if (code.empty() || code == "C" || code == "POSIX") return "en_US";
  std::ranges::replace(code, '-', '_');
  const auto country = std::ranges::find(code, '_');
  // The country range starts at the underscore, which changing case leaves alone. "zh-hant-tw" has
  // become "zh_hant_tw" by now and turns into "zh_HANT_TW", which the script check below maps to
  // "zh_TW". Without a country the second range is empty.
  std::transform(code.begin(), country, code.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(country, code.end(), country, [](unsigned char c) { return std::toupper(c); });
  if (code == "zh" || code == "zh_SG" || code.starts_with("zh_HANS")) return "zh_CN";
  if (code == "zh_MO" || code.starts_with("zh_HANT")) return "zh_TW";
  return code;
}

}  // namespace nuvo
