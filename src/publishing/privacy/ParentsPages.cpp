/*
 * Opens the two pages through one helper, which reads the configured host on every call. The
 * shipped copy is looked up under Pages by the page name plus .html; when it is missing, the call
 * logs an error and opens nothing.
 */
#include "publishing/privacy/ParentsPages.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "kernel/config/Configuration.h"

namespace nuvo {
namespace {

void OpenPage(const std::string& page) {
  const std::string host = GetConfiguration("publishing")["parentsHost"].ToString();
  if (!host.empty()) return Service<Application>().OpenUrl(fmt::format("https://{}/{}.html", host, page));
  const auto file = Resources::FindFile("Pages/" + page, {".html"});
  if (!file) return Log::Error("The page {} is missing from the game's content", page);
  Service<Application>().OpenUrl("file://" + std::filesystem::absolute(*file).string());
}

}  // namespace

void OpenPrivacyPolicy() { OpenPage("privacy_policy_none_multiview"); }

void OpenTermsOfUse() { OpenPage("terms_of_use_none_multiview"); }

}  // namespace nuvo
