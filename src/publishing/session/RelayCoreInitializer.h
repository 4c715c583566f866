#pragma once

#include "engine/flow/Promise.h"
#include "kernel/context/GameCommand.h"

namespace nuvo {

struct RelaySessionStartSignal : Signal<> {};
struct RelayRestartAppSignal : Signal<> {};

class IRelayCoreInitializer {
 public:
  virtual ~IRelayCoreInitializer() = default;
  /// Resolved when the SDK's core is set up.
  virtual Promise<> Init() = 0;
};

/// Sets the SDK up. Once it has reported both a session and the end of its launch advert, every further report of
/// either starts a session.
class RelayCoreInitializer : public IRelayCoreInitializer, public Injectable {
 public:
  Promise<> Init() override;

 private:
  void CallRelayReady(bool& reported);

  Inject<RelaySessionStartSignal> relaySessionStartSignal{this};
  Inject<RelayRestartAppSignal> relayRestartAppSignal{this};
  bool consentProcessDone_ = false, onRelayReady_ = false, onOpenAdsFinished_ = false;
};

class NullRelayCoreInitializer : public IRelayCoreInitializer {
 public:
  bool Done() const { return true; }
  Promise<> Init() override { return Promise<>::Resolved(); }
};

/// Holds the start sequence until the SDK's core is set up.
class SetupRelayCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  Inject<IRelayCoreInitializer> relayCoreInitializer{this};
};

/// The desktop players of other systems have no SDK at all.
bool IsStandAlonePlayer();

}  // namespace nuvo
