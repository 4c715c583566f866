/*
 * Registers the desktop's answers for the studio's plug-in and the running activity. Most are
 * fixed, but questions about addresses and the language go to Application at each call, so a later
 * change of the language code is seen.
 */
#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAnswers.h"
#include "engine/platform/NativeBridge.h"

namespace nuvo {

void AnswerCommonPlugin(NativeBridge& bridge) {
  constexpr std::string_view kPlugin = "com.roduvizo.nuvocommonplugin.NuvoCommonPlugin";
  // Answers with the very name under which the other methods are registered.
  bridge.AnswerWith(kPlugin, "instance", kPlugin);
  bridge.AnswerWith(kPlugin, "isAppInstalled", false);
  bridge.Answer(kPlugin, "canOpenUrl",
                [](const Json& arguments) { return Application::CanOpenUrl(arguments.at(0).get<std::string>()); });
  bridge.Answer(kPlugin, "getCurrentLanguage", [](const Json&) { return Service<Application>().languageCode; });
  // These calls get an answer without a value, and nothing is recorded.
  for (const char* analytics : {"flurryStartSession", "flurryEndSession", "onEvent", "onEventUseMap", "onEventTime",
                                "onEventTimeUseMap", "onEventEndTime", "onEventEndTimeUseMap"}) {
    bridge.AnswerWith(kPlugin, analytics);
  }

  bridge.AnswerWith(NativeBridge::kActivity, "getPackageName", Application::kIdentifier);
  bridge.AnswerWith(NativeBridge::kActivity, "startActivity");  // A desktop has no settings page for the game.
}

}  // namespace nuvo
