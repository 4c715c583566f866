/*
 * Fixture for presentation tests: it builds the application's scene, binds the services the views
 * look up, and offers a way to press the back key.
 */
#pragma once

#include "presentation/modals/BackButtonService.h"
#include "presentation/modals/ModalViews.h"
#include "presentation/sdk/IRelayCoreServices.h"
#include "presentation/sound/GameAudioData.h"
#include "presentation/sound/NVSound.h"
#include "presentation/sound/SoundManager.h"
#include "tests/support/KernelTest.h"
#include "tests/support/WithMouse.h"

namespace nuvo {

/// An application with the scene manager, modals, dialogs, sound and the back key.
class PresentationTest : public WithMouse<KernelTest> {
 protected:
  // Lets a test choose, through `takesBackKey`, whether the SDK claims the back key.
  struct Sdk : IRelayCoreServices {
    bool takesBackKey = false;
    bool OnBackPressed() override { return takesBackKey; }
  } sdk;

  PresentationTest()
      : WithMouse(R"({"SceneManager": {}, "ModalityManager": {}, "GeneralDialogService": {},
                      "children": [{"template": "Framework/DialogCanvas"}]})",
                  {"tests/presentation/content"}) {
    // Bound by address, so a change a test makes to `sdk` takes effect at once.
    mainContext.Bind<IRelayCoreServices>().ToValue(&sdk).Shared();
    mainContext.Bind<IBackButtonService>().ToValue(application.GetNode().Add<BackButtonService>()).Shared();
    BindShared<ModalOpenedSignal, ModalClosedSignal, SoundManagerReadySignal, SoundManager, GameAudioData, NVSound>();
  }

  // Binds each class in the order given. The cast to void discards each result and rules out an
  // overloaded comma.
  template <class... Classes>
  void BindShared() {
    ((void)mainContext.Bind<Classes>().Singleton().Shared(), ...);
  }

  // Press and release are both fed before the first of the three frames runs.
  void PressBack() {
    InputFeed::SetKey(Key::Escape, true);
    InputFeed::SetKey(Key::Escape, false);
    RunFrames(3);
  }
};

}  // namespace nuvo
