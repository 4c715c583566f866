#include "data/time/ServerTime.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Asks for the server's time when the game returns from the background, during which the game's clock stood still.
class RewardButtonView : public GameView {
 public:
  void OnApplicationPause(bool paused) override {
    if (paused) return;
    Log::Info("RewardButtonView - Requesting refresh of server time");
    serverTime->Refresh();
  }

 private:
  Inject<ServerTime> serverTime{this};
};
NUVO_COMPONENT(RewardButtonView);

}  // namespace nuvo
