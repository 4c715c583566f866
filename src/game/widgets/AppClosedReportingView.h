#pragma once

#include "presentation/views/GameView.h"

namespace nuvo {

/// A screen that tells analytics when the player leaves the game there, by quitting or by switching away.
class AppClosedReportingView : public GameView {
 public:
  void OnApplicationFocus(bool focused) override {
    if (!focused) ReportAppClosed();
  }
  void OnApplicationQuit() override { ReportAppClosed(); }

 private:
  virtual void ReportAppClosed() = 0;
};

}  // namespace nuvo
