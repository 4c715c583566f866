/*
 * Shows the rate-us modal when the service agrees and passes the player's choice back to it. The
 * command only adds the modal; the view, once started, records the time in the stored state. Its
 * three handlers all end in Answer, which reports to the service first and then closes the modal.
 */
#include "publishing/rateus/RateUsDialog.h"

#include "data/database/StoredRecord.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/views/GameView.h"
#include "publishing/rateus/RateUsService.h"

namespace nuvo {

NUVO_STORED_RECORD(RateUsStateData);

std::string RateUsStateData::ToLogString() const { return "RateUsState: " + ToJsonText(*this); }

void ShowRateUsCommand::Execute() {
  CoreLogger::LogDebug("ShowRateUsCommand", "Execute");
  // With RateUsService a yes also resets the points, so asking without then showing the modal
  // would waste them.
  if (rateUsService->ShouldShowRateUs())
    modalityManager->Add(std::make_shared<AppModalHandle>("GamePopups/RateUsModal", IModalMaskType::Masked), true,
                         false);
}

class RateUsView : public MainView {
 public:
  Ref<Toggle> NeverShowToggle;

  void Start() override {
    MainView::Start();
    rateUsStateModel->SetLastDisplayed(LocalNow());
  }

  // Rating counts as a final answer, so never is true whatever the toggle says; the other two
  // handlers read the toggle.
  void OnRateUsClicked() { Answer(RateUsDialogResult::Rate, true); }
  void OnLaterClicked() { Answer(RateUsDialogResult::Later, NeverShowToggle->isOn); }
  void OnClose() { Answer(RateUsDialogResult::Close, NeverShowToggle->isOn); }

 private:
  void Answer(RateUsDialogResult result, bool never) {
    rateUsService->DialogResultEvent(result, never, false);
    Get<AppModalView>()->Close();
  }

  Inject<IRateUsService> rateUsService{this};
  Inject<RateUsStateModel> rateUsStateModel{this};
};
NUVO_COMPONENT(RateUsView, NeverShowToggle, OnRateUsClicked, OnLaterClicked, OnClose);

}  // namespace nuvo
