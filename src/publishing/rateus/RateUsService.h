#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace nuvo {

enum class RateUsDialogResult { Rate, Later, Close };

/// Decides whether to ask the player for a rating.
class IRateUsService {
 public:
  virtual ~IRateUsService() = default;
  /// Each answers whether to ask now.
  virtual bool SmallSatisfactionPointReached() = 0;
  virtual bool LargeSatisfactionPointReached() = 0;
  /// Uses the points up when it answers true.
  virtual bool ShouldShowRateUs() = 0;
  /// Sends the player to the store page and starts the cool-down.
  virtual void Show(bool userAction) = 0;
  virtual void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) = 0;
  virtual void SetActive(bool active) = 0;
};

class RateUsService : public IRateUsService {
 public:
  RateUsService();

  bool SmallSatisfactionPointReached() override;
  bool LargeSatisfactionPointReached() override;
  bool ShouldShowRateUs() override { return serviceActive_ && ShouldShow(true); }
  void Show(bool userAction) override;
  void DialogResultEvent(RateUsDialogResult result, bool never, bool userAction) override;
  void SetActive(bool active) override { serviceActive_ = active; }
  /// Asking uses the points up, as ShouldShowRateUs does.
  bool NeverShow() { return !ShouldShowRateUs(); }

 private:
  bool ShouldShow(bool resetPoints);
  /// A newer version of the game starts from no points.
  void UpdateInfo();
  void ResetPoints();

  int satisfactionPoints_ = 0;
  bool neverShow_;
  DateTime lastDisplayed_ = kMinDateTime;
  bool serviceActive_ = true;
};

class NullRateUsService : public IRateUsService {
 public:
  bool SmallSatisfactionPointReached() override { return Decline("SmallSatisfactionPointReached"); }
  bool LargeSatisfactionPointReached() override { return Decline("LargeSatisfactionPointReached"); }
  bool ShouldShowRateUs() override { return Decline("ShouldShowRateUs"); }
  void Show(bool) override { Decline("Show"); }
  void DialogResultEvent(RateUsDialogResult, bool, bool) override { Log::Info("Obsolete function call"); }
  void SetActive(bool) override { Decline("SetActive"); }

 private:
  static bool Decline(std::string_view operation) {
    Log::Info("NullRateUsService : {}", operation);
    return false;
  }
};

}  // namespace nuvo
