/*
 * Handles a button that opens the terms of use directly or, without isTerms, sends a signal for
 * others to act on. Presses send animation signals while touch is allowed, and a signal from
 * outside changes that permission by layer. If the application reports that a page could not be
 * opened, the button that asked shows its address in a dialog; opening_ links the click to that
 * report.
 */
#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "game/texts/GameLocalization.h"
#include "game/widgets/GameButtonSignals.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameView.h"
#include "publishing/privacy/ParentsPages.h"

namespace nuvo {

/// Opens the privacy policy, or the terms of use.
class GameForParentButtonView : public GameView, public PressHandler, public ClickHandler {
 public:
  ButtonLayerType type = ButtonLayerType::None;
  bool useAnimation = true;
  bool isTerms = false;

  void OnPointerClick(const PointerEvent&) override {
    if (isTerms) {
      // Set before the call, so that a failure reported during the call already finds it.
      opening_ = true;
      return OpenTermsOfUse();
    }
    Log::Info("OnPointerClick");
    if (!allowTouch_) return;
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    opening_ = true;
    forParentSignal->Dispatch();
  }

  void OnPointerDown(const PointerEvent&) override {
    Log::Info("OnPointerDown");
    if (allowTouch_ && useAnimation) touchDownSignal->Dispatch(GetNode());
  }

  void OnPointerUp(const PointerEvent&) override {
    Log::Info("OnPointerUp");
    if (allowTouch_ && useAnimation) touchUpSignal->Dispatch(GetNode());
  }

 private:
  void OnRegister() override {
    forbidTouchSignal->Listen(this, [this](ButtonLayerType layers) {
      // The current permission goes in along with the layers, and the result replaces it, so each
      // signal builds on the last.
      allowTouch_ = ForbidButtonUITouchSignal::Allows(layers, type, allowTouch_);
    });
    Service<Application>().urlNotOpened.Listen(this, [this](const std::string& url) {
      // The report goes to all listening buttons. Taking the flag lets just the one that asked
      // respond, and once per request.
      if (std::exchange(opening_, false)) ShowWhereThePageIs(url);
    });
  }

  /// Without a browser nothing would seem to happen, so a parent is told where to find the page.
  void ShowWhereThePageIs(std::string_view url) const {
    constexpr std::string_view kFile = "file://";
    // For a local page this cuts the seven characters of the scheme and leaves a plain path; other
    // addresses are shown whole. The view points into url, so it must not be kept beyond this
    // call.
    const std::string_view where = url.starts_with(kFile) ? url.substr(kFile.size()) : url;
    dialogs->Show({.title = GameLocalization::Get("txt_prompt_title_info"),
                   .message = fmt::format("{}\n{}", GameLocalization::Get("txt_parents_page_not_opened"), where),
                   .buttons = {{GameLocalization::Get("txt_prompt_button_ok"), nullptr}}},
                  /*isOverriding=*/false, /*isCloseOnOutSideTap=*/true, /*stacking=*/true);
  }

  Inject<GameForParentSignal> forParentSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<ForbidButtonUITouchSignal> forbidTouchSignal{this};
  Inject<GameUITouchDownAnimationSignal> touchDownSignal{this};
  Inject<GameUITouchUpAnimationSignal> touchUpSignal{this};
  Inject<IGeneralDialogService> dialogs{this};
  bool allowTouch_ = true;
  bool opening_ = false;  ///< This button asked for a page, and has not heard that it failed.
};
NUVO_COMPONENT(GameForParentButtonView, type, useAnimation, isTerms);

}  // namespace nuvo
