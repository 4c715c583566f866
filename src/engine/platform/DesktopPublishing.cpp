// The desktop's publishing SDK: it shows no advertisement and sends nothing off the machine.
#include <boost/algorithm/string/replace.hpp>
#include <fstream>

#include "engine/core/DateTime.h"
#include "engine/platform/DesktopAnswers.h"
#include "engine/platform/Folders.h"
#include "engine/platform/NativeBridge.h"

namespace nuvo {
namespace {

constexpr size_t kJournalLimitBytes = 256 << 10;

/// Adds a line to analytics.jsonl, dropping the older half of a full file. A lost line is not worth a complaint.
void Journal(Json entry) {
  const std::filesystem::path file = DataFolder() / "analytics.jsonl";
  entry["time"] = FormatDateTime(UtcNow());
  const std::string line = JsonText(entry) + "\n";
  // A longer line is dropped. Trimming keeps less than half the limit, so together with a line of
  // at most half the file stays within it.
  if (line.size() > kJournalLimitBytes / 2) return;
  std::error_code error;
  // A file that does not exist yet sets the error, which skips the trimming.
  if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() > kJournalLimitBytes) {
    const std::string lines = ReadFile(file).value_or("");
    // Looks for the first line break within the last 131072 bytes and keeps what follows it, so
    // the kept part starts with a whole line. With no break there, nothing is kept.
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kJournalLimitBytes / 2));
    // The temporary stream is closed at the end of this statement, before the file is opened again
    // for appending.
    std::ofstream(file) << (cut == lines.npos ? "" : lines.substr(cut + 1));
  }
  std::ofstream(file, std::ios::app) << line;
}

// Parameters arrive as JSON text and are stored as real JSON, not as a quoted string. Text that
// does not parse is kept as it came.
Json Parameters(const Json& text) { return TryParseJson(text.get<std::string>()).value_or(text); }

/// The name of the service object that the manager's getter answers from now on.
std::string AddService(NativeBridge& bridge, const std::string& name) {
  // For "Analytics" the manager's "getAnalytics" answers "brp.Analytics". Callers must register
  // the service's methods under the returned name, or the object that the getter hands out has no
  // answers.
  bridge.AnswerWith("brp.ServiceManager", "get" + name, "brp." + name);
  return "brp." + name;
}

void AnswerCore(NativeBridge& bridge) {
  constexpr std::string_view kEntry = "com.brindle.brplugins.brpcore.BRPCommunicationInterface";
  bridge.AnswerWith(kEntry, "getInstance", kEntry);
  bridge.AnswerWith(kEntry, "getServiceManager", "brp.ServiceManager");
  // The handler keeps a reference to the bridge, which must therefore stay where it is for as long
  // as it can be called. The new session is announced before the loading screen is told to close.
  bridge.Answer(kEntry, "setup", [&bridge](const Json&) {
    bridge.SendMessage("BRPluginsSceneObject", "OnNewBRPSession");
    bridge.SendMessage("BRPluginsSceneObject", "CloseLoadingScreen", "{}");
    return Json();
  });
  bridge.AnswerWith("brp.ServiceManager", "onBackPressed", false);
  bridge.AnswerWith("brp.ServiceManager", "ShowInAppReview");
  bridge.AnswerWith(AddService(bridge, "ConnectivityManager"), "isConnectedToTheInternet", false);
  bridge.AnswerWith(AddService(bridge, "PopUpMgr"), "shouldShow", false);
  bridge.AnswerWith("com.brindle.brplugins.brpcore.common.BRPAppLauncher", "OpenAppImpl");
}

void AnswerAdverts(NativeBridge& bridge) {
  // With both methods false, the game is told that no advertisement is ready and that none was
  // shown. The getter is registered again for the second method, with the same answer.
  for (const char* name : {"Interstitials", "RewardedAds", "CrossPromotion"})
    for (const char* method : {"isReady", "show"}) bridge.AnswerWith(AddService(bridge, name), method, false);
  for (const char* method : {"isStandReady", "showStand"})
    bridge.AnswerWith(AddService(bridge, "Promotion"), method, false);
}

void AnswerReporting(NativeBridge& bridge) {
  const std::string analytics = AddService(bridge, "Analytics"), crashTool = AddService(bridge, "CrashTool");
  bridge.Answer(analytics, "logEvent", [](const Json& given) {
    Journal({{"event", given.at(1)}, {"parameters", Parameters(given.at(2))}, {"timed", given.at(3)}});
    return Json();
  });
  // The end of a timed event is a line of its own, so its length follows from the time stamps of
  // the two lines.
  bridge.Answer(analytics, "endLogEvent", [](const Json& given) {
    Journal({{"endEvent", given.at(0)}, {"parameters", Parameters(given.at(1))}});
    return Json();
  });
  bridge.Answer(crashTool, "addBreadCrumb", [](const Json& given) {
    Journal({{"breadcrumb", given.at(0)}});
    return Json();
  });
  bridge.AnswerWith(crashTool, "clearAllBreadCrumbs");
}

void AnswerPrivacy(NativeBridge& bridge) {
  const std::string privacy = AddService(bridge, "PrivacySettings");
  bridge.AnswerWith(privacy, "getConsentStr", "ne");
  bridge.AnswerWith(privacy, "shouldShowAgeGate", false);
  bridge.AnswerWith(privacy, "setAge");
  bridge.Answer(privacy, "showPrivacySettings", [&bridge](const Json&) {
    bridge.SendMessage("BRPluginsSceneObject", "OnPrivacySettingsPopUpClosed");
    return Json();
  });
}

void AnswerPermissions(NativeBridge& bridge) {
  constexpr std::string_view kWrapper = "com.brindle.androidpermissionswrapper.AndroidPermissionsWrapper";
  // Shared by the two handlers below: the constructor stores the receiver's name, and a later
  // request sends its result there. There is one name for all wrappers, so the last one
  // constructed gets the results.
  const auto delegate = std::make_shared<std::string>();
  bridge.Answer(kWrapper, "<init>", [delegate](const Json& given) { return *delegate = given.at(1); });
  bridge.AnswerWith(kWrapper, "checkSelfPermission", true);
  bridge.AnswerWith(kWrapper, "shouldShowRequestPermissionRationale", false);
  bridge.Answer(kWrapper, "requestPermissions", [&bridge, delegate](const Json& given) {
    const std::string names = given.at(0);
    // Grants everything asked for, as name and result in turn: "a;b" becomes "a;true;b;true". An
    // empty request gives an empty text instead of a result without a name.
    bridge.SendMessage(*delegate, "onRequestPermissionsResult",
                       names.empty() ? "" : boost::replace_all_copy(names, ";", ";true;") + ";true");
    return Json();
  });
}

}  // namespace

void AnswerPublishingSdk(NativeBridge& bridge) {
  AnswerCore(bridge);
  AnswerAdverts(bridge);
  AnswerReporting(bridge);
  AnswerPrivacy(bridge);
  AnswerPermissions(bridge);
}

}  // namespace nuvo
