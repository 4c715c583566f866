/*
 * Asks the player for an Android permission and shows the alerts that go with it.
 * RequestPremission checks whether the permission is already granted, chooses whether to explain
 * first, and then asks the system. The helper routines write their results through references to
 * the caller's locals, which stay alive because the caller awaits each helper before it goes on.
 * At the end `endAction`, if there is one, gets the result, whichever way was taken.
 */
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/texts/GameLocalization.h"
#include "game/widgets/GameUIAlertViewContentAdjuster.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/widgets/ButtonSignals.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"
#include "util/LogText.h"

namespace nuvo {

namespace {

/// Its bit in the record's flags; 0 for a permission that the game does not ask for.
int PermissionBit(std::string_view permission) {
  // Each kind has a bit of its own, so one number records both: camera and storage together give 1
  // | 2 = 3.
  if (permission == GamePluginManager::PERMISSION_CAMERA) return 1;
  // Reading and writing share a bit, so a request for one also counts as an earlier request for
  // the other.
  const bool isStorage = permission == GamePluginManager::PERMISSION_READ_EXTERNAL_STORAGE ||
                         permission == GamePluginManager::PERMISSION_WRITE_EXTERNAL_STORAGE;
  return isStorage ? 2 : 0;
}

}  // namespace

Routine GamePluginManager::RequestPremission(std::string permission, std::string rationale,
                                             std::function<void(bool)> endAction) {
  Log::Warning("RequestPremission: [{}] {}", permission, rationale);
  const int bit = PermissionBit(permission);
  // An unknown permission leaves the wrapper null. Then nothing is asked and `endAction` hears
  // false.
  const AndroidPermissionsWrapper* wrapper = bit != 0 ? AndroidPermissionsWrapper::Instance() : nullptr;
  bool granted = wrapper && wrapper->CheckSelfPermission(permission);

  if (wrapper && !granted) {
    bool shouldRequest = true;
    // Android wants a rationale after a refusal that still allows another request. It wants none
    // before the first request, nor once it has stopped asking. The record's flag tells those last
    // two apart: with the bit set the player is sent to the settings, without it the system is
    // asked directly.
    if (wrapper->ShouldShowRequestPermissionRationale(permission)) {
      Log::Info("RequestPremission: ShouldShowRequestPermissionRationale -> true");
      co_await ExplainPermission(rationale, true, shouldRequest);
    } else if (recordStateModel->PermissionRequestFlag & bit) {
      Log::Info("RequestPremission: already request");
      co_await ExplainPermission(rationale, false, shouldRequest);
    }
    if (shouldRequest) {
      // The bit is stored before the system is asked, so the request is remembered even if the
      // game ends before an answer comes.
      recordStateModel->PermissionRequestFlag = recordStateModel->PermissionRequestFlag | bit;
      co_await AskSystemForPermission(permission, granted);
    }
  }
  if (endAction) endAction(granted);
}

Routine GamePluginManager::ExplainPermission(std::string rationale, bool canAskAgain, bool& shouldRequest) {
  Log::Info("RequestPremission: show request rationale");
  const std::string title = GameLocalization::Get("txt_prompt_title_info");
  if (canAskAgain) {
    // This alert only informs. It has one button and no callback, so `shouldRequest` keeps the
    // caller's true and the request follows.
    co_await ShowAlert(title, rationale, GameLocalization::Get("txt_prompt_button_ok"), "", nullptr);
    co_return;
  }

  // The system asks no more, so only its settings can still grant it.
  co_await ShowAlert(title, rationale, GameLocalization::Get("txt_permission_open_settings"),
                     GameLocalization::Get("txt_prompt_button_no"),
                     [&](bool opensSettings) { shouldRequest = opensSettings; });
  if (!shouldRequest) co_return;
  Log::Info("RequestPremission: OpenAppSettings start");
  OpenAppSettings();
  // Two frames end between opening the settings and returning to RequestPremission, which then
  // asks the system and so learns the permission's state.
  co_await EndOfFrame();
  co_await EndOfFrame();
  Log::Info("RequestPremission: OpenAppSettings end");
}

Routine GamePluginManager::AskSystemForPermission(std::string permission, bool& granted) {
  Log::Info("RequestPremission: request start");
  const Tracked request;  // The listener ends with this routine.
  bool answered = false;
  AndroidPermissionsWrapper& wrapper = *AndroidPermissionsWrapper::Instance();
  // The listener is in place before the request goes out, so no answer can be missed.
  wrapper.OnRequestPermissionsResultEvent.Listen(
      &request, [&](const std::vector<std::string>& names, const std::vector<bool>& grants) {
        // A result ends the wait even when it does not name the permission, and `granted` then
        // stays false. The loop stops at the shorter of the two lists, so a name without a grant
        // is not read.
        answered = true;
        for (size_t i = 0; i < std::min(names.size(), grants.size()); ++i) {
          Log::Info("RequestPremission: [{}]<->[{}]: {}", names[i], permission, LogText(bool(grants[i])));
          if (names[i] != permission) continue;
          granted = grants[i];
          break;
        }
      });
  wrapper.RequestPermissions({permission});
  while (!answered) co_await EndOfFrame();
  Log::Info("RequestPremission: request end -> granted: {}", LogText(granted));
}

Routine GamePluginManager::ShowAlert(std::string title, std::string message, std::string buttonOne,
                                     std::string buttonTwo, std::function<void(bool)> endAction) {
  const Tracked alert;  // The listener ends with this routine.
  std::optional<bool> answer;
  // Listening starts before the alert is shown, and only the first press counts.
  // "ShowAlertViewOne" gives true; a press of a button with another name gives false.
  namebuttonSignal->ListenOnce(&alert, [&](const std::string& button) { answer = button == "ShowAlertViewOne"; });

  const auto modal = MakeModal("UIPrefabs/Common/ShowAlertViewUIPrefab", IModalMaskType::NonMasked);
  modalityManager->Add(modal, true, false);
  // Without a view there is no button to press, so the wait is skipped and the answer stays empty,
  // which `endAction` hears as false.
  if (const Ref<AppModalView> view = modal->ModalView()) {
    view->GetNode().GetInChildren<GameUIAlertViewContentAdjuster>()->UpdateContent(title, message, buttonOne,
                                                                                   buttonTwo);
    co_await Until([&] { return answer.has_value(); });
  }
  if (endAction) endAction(answer.value_or(false));
}

void GamePluginManager::OpenAppSettings() {
  // Where there is no Android activity, nothing opens and the caller simply goes on.
  if (const auto activity = NativeObject::Find(NativeBridge::kActivity))
    activity->Call("startActivity", "android.settings.APPLICATION_DETAILS_SETTINGS",
                   fmt::format("package:{}", Application::kIdentifier));
}

}  // namespace nuvo
