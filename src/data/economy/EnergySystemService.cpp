/*
 * Works out how much energy has come back from the time since the last charge, and spends or
 * credits it through the currency model. TimeLeftUntilNextCharge drives the recharge: it corrects
 * the stored time after a clock jump, credits whole periods through ChargeEnergy and formats what
 * is left of the current one. The balance and the charge time live in two models, so a charge
 * writes both in one transaction. Completion signals for spending and charging go out after the
 * save.
 */
#include "data/economy/EnergySystemService.h"

#include <algorithm>
#include <climits>

#include "data/economy/CurrencyStateModel.h"
#include "data/economy/EnergyStateModel.h"
#include "data/settings/BRPlayerPrefs.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

using namespace std::chrono;

constexpr const char* kTag = "<color=green>EnergySystemService</color>";
constexpr const char* kFirstTimerKey = "firstTimer";
constexpr int kDefaultPeriod = 300;

int WholeSeconds(TimeSpan span) {
  // The lower bound leaves room to negate the result, as TimeLeftUntilNextCharge does; negating
  // INT_MIN would overflow.
  return int(std::clamp<int64_t>(duration_cast<seconds>(span).count(), INT_MIN / 2, INT_MAX));
}

}  // namespace

int EnergySystemService::EnergyAmount() {
  // Tests for a missing entry, not for a balance of 0, so energy that was spent down to 0 is not
  // filled again.
  if (!currencyStateModel->GetCurrency(CurrenciesType::energy)) {
    currencyStateModel->IncreaseCurrency(CurrenciesType::energy, MaxEnergy());
    energyChargeCompleteSignal->Dispatch();
  }
  return currencyStateModel->GetCurrencyAmount(CurrenciesType::energy);
}

int EnergySystemService::MaxEnergy() const { return generalParameterConfigModel->GetInt("EnergySystemMaxCharge", 0); }

int EnergySystemService::MaxCooldownTimer() const {
  const std::string text = generalParameterConfigModel->GetString("EnergySystemRechargeTime", "300");
  // Text that is no number counts as 0 and falls through to the default. The result is therefore
  // above 0, which the division in TimeLeftUntilNextCharge needs.
  if (const int period = ParseInt(text).value_or(0); period > 0) return period;
  Log::Error("{}: EnergySystemRechargeTime must be a number above 0, not \"{}\"", kTag, text);
  return kDefaultPeriod;
}

bool EnergySystemService::ConsumeEnergy(int units) {
  // The balance must be tested here, because DecreaseCurrency skips an amount that is not covered
  // and its answer does not show it.
  if (units < 0 || currencyStateModel->GetCurrencyAmount(CurrenciesType::energy) < units) return false;
  if (!gameDB->Transact([&] { return currencyStateModel->DecreaseCurrency(CurrenciesType::energy, units); }))
    return false;
  Log::Info("{}: Consuming energy by {}", kTag, units);
  energyConsumedCompleteSignal->Dispatch();
  return true;
}

bool EnergySystemService::ChargeEnergy(int units, bool allowOvercharge) {
  if (IsEnergyFull()) {
    Log::Info("{}: Energy full - skipping charge", kTag);
    return true;
  }
  // Without overcharge the units are cut to the free room: with 3 of 5 held, 4 units become 2. A
  // balance above the maximum gives negative room, which becomes 0, so nothing is taken away.
  units = std::max(allowOvercharge ? units : std::min(units, MaxEnergy() - EnergyAmount()), 0);
  // Read before the transaction and only marked by FirstTimeRun after a successful save. If the
  // save fails, the next call is still the first run, which starts the clock without a credit.
  const bool onlyStartsClock = !BRPlayerPrefs::HasKey(kFirstTimerKey);
  const bool saved = gameDB->Transact([&] {
    energyStateModel->SetLastChargeTime(serverTime->GetLocalTime());
    return onlyStartsClock || currencyStateModel->IncreaseCurrency(CurrenciesType::energy, units);
  });
  if (!saved) return false;
  if (FirstTimeRun()) {
    Log::Info("{}: First time run - skipping charge", kTag);
  } else {
    Log::Info("{}: Charging energy by {}", kTag, units);
    energyChargeCompleteSignal->Dispatch();
  }
  return true;
}

std::string EnergySystemService::TimeLeftUntilNextCharge(const Formatter& format) {
  AdjustForShiftInServerTime();
  const int period = MaxCooldownTimer();
  // With a period of 300, a wait of 120 gives 180 seconds left. A wait of 650 credits 2 units and
  // restarts the clock, so about 300 are left. A wait of exactly 300 gives 0, and the unit is
  // credited once the wait is longer.
  int waited = WholeSeconds(CalcTimeSinceLastCharge());
  if (waited < 0) {
    Log::Info("{}: TimeLeftUntilNextCharge - possible time manipulation, time since last charge : {}", kTag,
              waited % 60);
    energyStateModel->SetLastChargeTime(serverTime->GetLocalTime());
  } else if (waited > period && !IsEnergyFull()) {
    ChargeEnergy(waited / period, false);
    waited = WholeSeconds(CalcTimeSinceLastCharge());
  }
  // A charge is skipped while the energy is full and leaves the clock alone, so the wait can still
  // exceed the period here. The formatter then gets kDefaultPeriod.
  if (waited <= period) return format(SaturatedSum(period, -waited));
  Log::Error("{}: TimeLeftUntilNextCharge ERROR : {}", kTag, waited % 60);
  return format(kDefaultPeriod);
}

std::string EnergySystemService::DefaultTimeUntilNextChargeStringfier(int seconds) {
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

TimeSpan EnergySystemService::CalcTimeSinceLastCharge() const {
  return serverTime->GetLocalTime() - ServerTime::ToLocal(energyStateModel->LastChargeTime());
}

bool EnergySystemService::FirstTimeRun() {
  if (BRPlayerPrefs::HasKey(kFirstTimerKey)) return false;
  BRPlayerPrefs::SetValue(kFirstTimerKey, 1);
  return true;
}

// Moves the last charge onto the new clock by keeping the distance between it and the persisted
// server time. If the charge was at 10:00 and the persisted time is 10:02, the charge is set to
// two minutes before now. A persisted time that is not later than the charge gives no such
// distance, and nothing changes.
void EnergySystemService::AdjustForShiftInServerTime() {
  if (CalcTimeSinceLastCharge() <= days(365)) return;
  Log::Info("{}: AdjustForShiftInServerTime - shift in time since last charge", kTag);
  const DateTime last = ServerTime::ToLocal(energyStateModel->LastChargeTime());
  const DateTime background = ServerTime::GetPersistedServerTime();
  if (background <= last) return;
  Log::Info("{}: Restting last charge time due to shift in server time", kTag);
  energyStateModel->SetLastChargeTime(serverTime->GetLocalTime() - (background - last));
  Log::Info(
      "{}: Adjusted for shift in server time - lastCharge:{}, serverTimeWhenLastWentToBackground:{} difference:{} "
      "setting last charge time to: {}",
      kTag, FormatDateTime(last), FormatDateTime(background), ToSeconds(background - last),
      energyStateModel->LastChargeTime());
}

}  // namespace nuvo
