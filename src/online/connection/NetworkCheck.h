#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/time/IReachability.h"
#include "engine/flow/Inject.h"
#include "engine/flow/RoutineHost.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class GeneralParameterConfigModel;
class HttpRequest;
class IGeneralDialogService;

struct NetworkConnectionChangedSignal : Signal<bool> {};

/// Tells whether the internet can be reached, by fetching a small address every five seconds. It says no until the
/// first answer, and for good when no address is set.
class NetworkCheck : public IReachability, public Injectable {
 public:
  /// The general parameter "NetworkCheckUrl", or else the connection setting "networkCheckUrl" with the game's id.
  static const std::string& NetworkCheckUrl();
  /// Fetches that address. Any byte in the answer means that the device is online.
  static std::shared_ptr<HttpRequest> Probe(std::string_view suffix = "");

  bool HasInternetConnection() override { return isConnected_ && !fakeNoNetworkConnection_; }
  /// A check of its own, which leaves the known state alone.
  void CheckInternetConnectionAsync(std::function<void(bool online)> callback);

  void ShowNoConnectionPopup(std::string title = "", std::string message = "No internet Connection");
  void ShowNoSocialServicePopup();

  /// Works only in a development build.
  void SetFakeNoConnection(bool fake);
  bool IsFakingNoConnection() const { return fakeNoNetworkConnection_; }

 private:
  void OnInjected() override;
  Routine Poll();

  bool isConnected_ = false, fakeNoNetworkConnection_ = false;
  RoutineHost routines_;

  Inject<IGeneralDialogService> genericDialog{this};
  Inject<GeneralParameterConfigModel> generalParameterConfigModel{this};
  Inject<NetworkConnectionChangedSignal> networkConnectionChangedSignal{this};
};

}  // namespace nuvo
