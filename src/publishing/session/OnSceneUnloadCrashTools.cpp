/*
 * Hands the current scene's name to the crash tools as the component is destroyed, then lets the
 * base class finish.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "presentation/sdk/ICrashTools.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Leaves a breadcrumb when its scene goes.
class OnSceneUnloadCrashTools : public GameView {
 public:
  void OnDestroy() override {
    // Without crash tools no crumb is left, but the base teardown still runs.
    if (crashTools) crashTools->AddBreadCrumb("On scene closing: " + Scenes::Current());
    GameView::OnDestroy();
  }

 private:
  Inject<ICrashTools> crashTools{this};
};
NUVO_COMPONENT(OnSceneUnloadCrashTools);

}  // namespace nuvo
