#pragma once

#include <vector>

#include "engine/ui/PointerEvents.h"
#include "game/rewards/RewardSignals.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameGoldMoveView;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class Label;
class SoundManager;
class UIAutoRotate;

/// The gift popup. It opens at a tap, the back key or after a wait; its coin turns the scene's score into fans, its
/// star flies to the map's button, and it closes by itself.
class GameGiftView : public GameView, public ClickHandler, public IBackButtonListener {
 public:
  /// The coins; each pays a fifth of the score.
  std::vector<Ref<GameGoldMoveView>> star;
  /// The dance show's gift has no star for the map.
  bool isDanceGift = false;
  Ref<GameGoldMoveView> mapStar;
  /// The level's bar and number, and the player's portrait.
  Ref<Image> LVPower;
  Ref<Label> LVText;
  Ref<Image> playerIcon;
  /// Once the gift can be opened, the first shows and the second turns.
  Ref<Node> lighting;
  Ref<UIAutoRotate> lighting1;
  /// Shown soon after it has opened.
  Ref<Node> starPar;

  /// Does nothing until the gift has landed, and opens it once.
  void OpenGift();
  void OnButtonClicked() { OpenGift(); }

  void Start() override;
  void OnPointerClick(const PointerEvent&) override;
  bool HandleBackButtonPress() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  Routine WaitToBeOpened();
  Routine Celebrate();
  void ProcessIncrease();
  void SendSignal();

  Inject<SoundManager> soundManager{this};
  Inject<IBackButtonService> backButtonService{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<GiftOneGoldMoveFinishSignal> oneMoveFinishSignal{this};
  Inject<LevelUpSignal> levelUpSignal{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};

  bool canOpen_ = false, isLevelUp_ = false;
};

}  // namespace nuvo
