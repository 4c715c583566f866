/*
 * Forwards static calls to a Java plug-in through one shared Bridge, made when first needed. Every
 * call goes through the Call helper, which answers with a default value when the plug-in is
 * absent. Messages in the other direction arrive at the component the Bridge creates and leave it
 * as signals.
 */
#include "presentation/platform/NuvoCommonAndroid.h"

#include "engine/platform/NativeBridge.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {
namespace {

struct Bridge {
  Ref<NuvoCommonAndroid> manager;
  std::optional<NativeObject> plugin;

  Bridge() {
    const Ref<Node> node = Node::Create("NuvoCommonAndroid");
    // Instance dereferences the manager unchecked, so its node has to outlive the scene in which
    // it was made.
    node->KeepAcrossScenes();
    manager = node->Add<NuvoCommonAndroid>();
    // If the class is not found, plugin stays empty and the bridge still works, only without
    // effect.
    if (const auto pluginClass = NativeObject::Find("com.roduvizo.nuvocommonplugin.NuvoCommonPlugin"))
      plugin = pluginClass->CallForObject("instance");
  }
};

// Without the plug-in the result is a value-initialised one: false for bool, an empty string for
// std::string, nothing for void.
template <class Result = void>
Result Call(std::string_view method, const auto&... arguments) {
  const std::optional<NativeObject>& plugin = Service<Bridge>().plugin;
  return plugin ? plugin->Call<Result>(method, arguments...) : Result();
}

// Keys come out in the map's sorted order, each followed by its value: {mode: easy, level: 3}
// becomes "level", "3", "mode", "easy".
NuvoCommonAndroid::Texts Flatten(const NuvoCommonAndroid::Parameters& parameters) {
  NuvoCommonAndroid::Texts texts;
  for (const auto& [key, value] : parameters) texts.insert(texts.end(), {key, value});
  return texts;
}

}  // namespace

NUVO_COMPONENT(NuvoCommonAndroid, ShareContentSucceeded, ShareContentCancelled, ShareContentFailed);

NuvoCommonAndroid& NuvoCommonAndroid::Instance() { return *Service<Bridge>().manager; }

bool NuvoCommonAndroid::IsAppInstalled(const std::string& packageName) {
  return Call<bool>("isAppInstalled", packageName);
}

bool NuvoCommonAndroid::CanOpenUrl(const std::string& address) { return Call<bool>("canOpenUrl", address); }

std::string NuvoCommonAndroid::GetCurrentLanguage() {
  // The plug-in is tested here because Call alone would answer an empty string, not a language
  // code.
  return Service<Bridge>().plugin ? Call<std::string>("getCurrentLanguage") : "en-US";
}

void NuvoCommonAndroid::FlurryStartSession(const std::string& key) { Call("flurryStartSession", key); }

void NuvoCommonAndroid::FlurryEndSession() { Call("flurryEndSession"); }

void NuvoCommonAndroid::LogEvent(const std::string& name, const Texts& parameters) {
  Call("onEventUseMap", name, parameters);
}

void NuvoCommonAndroid::LogEvent(const std::string& name, const Parameters& parameters, bool timed) {
  LogEventTimed(name, Flatten(parameters), timed);
}

void NuvoCommonAndroid::LogEventNotWithPara(const std::string& name) { Call("onEvent", name); }

void NuvoCommonAndroid::LogEventTimed(const std::string& name, const Texts& parameters, bool timed) {
  Call("onEventTimeUseMap", name, parameters, timed);
}

void NuvoCommonAndroid::LogEventTimedNotWithPara(const std::string& name, bool timed) {
  Call("onEventTime", name, timed);
}

void NuvoCommonAndroid::EndTimedEvent(const std::string& name) { Call("onEventEndTime", name); }

// Despite its name, this overload does send parameters; the one without them ends in
// EndTimedEvent.
void NuvoCommonAndroid::EndTimedEventNotWithPara(const std::string& name, const Texts& parameters) {
  Call("onEventEndTimeUseMap", name, parameters);
}

void NuvoCommonAndroid::EndLogEvent(const std::string& name, const Parameters& parameters) {
  EndTimedEventNotWithPara(name, Flatten(parameters));
}

}  // namespace nuvo
