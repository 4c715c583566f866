#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class CurrencyStateModel;
class EnergyStateModel;
class GeneralParameterConfigModel;
class IGameDB;
class ServerTime;

struct EnergyChargeCompleteSignal : Signal<> {};
struct EnergyConsumedCompleteSignal : Signal<> {};

/// The currency "energy", of which one unit comes back in each period of the game's clock. Nothing runs in the
/// background: due units are credited when the time left is asked for.
class EnergySystemService : public Injectable {
 public:
  using Formatter = std::function<std::string(int seconds)>;

  /// The first call of all fills the energy.
  int EnergyAmount();
  bool IsEnergyEmpty() { return EnergyAmount() == 0; }
  bool IsEnergyFull() { return EnergyAmount() == MaxEnergy(); }
  bool IsEnergyPartial() { return !IsEnergyFull() && !IsEnergyEmpty(); }
  int MaxEnergy() const;
  /// The period, in seconds.
  int MaxCooldownTimer() const;

  /// False, with nothing changed, when there is too little or the change could not be saved.
  bool ConsumeEnergy(int units);
  /// Starts the period again, unless the energy is full. False, with nothing changed, when that could not be saved.
  bool ChargeEnergy(int units, bool allowOvercharge);
  /// Credits what is due. Time beyond whole periods is dropped.
  std::string TimeLeftUntilNextCharge(const Formatter& format = DefaultTimeUntilNextChargeStringfier);
  /// "4:59".
  static std::string DefaultTimeUntilNextChargeStringfier(int seconds);

  TimeSpan CalcTimeSinceLastCharge() const;
  /// True once per installation.
  static bool FirstTimeRun();
  /// After the clock jumped by over a year, as when it first meets a server, keeps the time that had been waited.
  void AdjustForShiftInServerTime();

 private:
  void OnInjected() override { AdjustForShiftInServerTime(); }

  Inject<IGameDB> gameDB{this};
  Inject<CurrencyStateModel> currencyStateModel{this};
  Inject<EnergyStateModel> energyStateModel{this};
  Inject<EnergyChargeCompleteSignal> energyChargeCompleteSignal{this};
  Inject<EnergyConsumedCompleteSignal> energyConsumedCompleteSignal{this};
  Inject<GeneralParameterConfigModel> generalParameterConfigModel{this};
  Inject<ServerTime> serverTime{this};
};

}  // namespace nuvo
