/*
 * Declares the stored rate-us state, the model that changes it and the command that opens the
 * dialog. The setters go through Set, which writes one field and then saves, so changing two
 * values saves twice. The command holds only injected services and leaves the decision to show to
 * IRateUsService.
 */
#pragma once

#include <string>

#include "data/models/StateModel.h"
#include "engine/core/DateTime.h"
#include "engine/flow/Command.h"

/// The framework's rate-us dialog: the command that opens it and what it remembers.
namespace nuvo {

// Forward declarations are enough for the injected fields below; the source file that uses them
// includes the full types.
class IModalityManager;
class IRateUsService;

struct RateUsStateData {
  int satisfactionPoints = 0;
  bool neverShow = false;
  // Stays at the minimum date until the dialog's view first starts.
  DateTime lastDisplayed = kMinDateTime;
  std::string lastUpdateVersion;

  static const char* GetStateName() { return "rateUsState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(RateUsStateData, satisfactionPoints, neverShow, lastDisplayed, lastUpdateVersion);

/// Every change is saved, and answers whether it was.
class RateUsStateModel : public StateModel<RateUsStateData> {
 public:
  int SatisfactionPoints() const { return data_.satisfactionPoints; }
  bool NeverShow() const { return data_.neverShow; }
  DateTime LastDisplayed() const { return data_.lastDisplayed; }
  const std::string& LastUpdateVersion() const { return data_.lastUpdateVersion; }

  bool SetSatisfactionPoints(int points) { return Set(data_.satisfactionPoints, points); }
  bool SetNeverShow(bool never) { return Set(data_.neverShow, never); }
  bool SetLastDisplayed(DateTime moment) { return Set(data_.lastDisplayed, moment); }
  bool SetLastUpdateVersion(std::string version) { return Set(data_.lastUpdateVersion, std::move(version)); }
  bool ResetSatisfactionPoints() { return SetSatisfactionPoints(0); }

 private:
  template <class T>
  bool Set(T& field, T value) {
    // The field changes before the save, so after a failed save the new value still stands in
    // memory.
    field = std::move(value);
    return Save();
  }
};

class ShowRateUsCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<IModalityManager> modalityManager{this};
  Inject<IRateUsService> rateUsService{this};
};

}  // namespace nuvo
