/*
 * Fills the game context with the rows for the game's data, level loading, gestures and rewards. A
 * few requests run a command; the other signals get only a row, so that senders and listeners meet
 * on one instance.
 */
#include "app/bindings/Rows.h"
#include "game/flow/GameLoadLevelButtonCommand.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/DressCodes.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"

namespace nuvo {
namespace {

void BindRegistry(Context& game) {
  GameData& data = GameData::Instance();
  game.Bind<GameData>().ToValue(&data);
  // This signal and the next two are members of the GameData instance, so their rows point at
  // those members. Whoever injects SelectCoverChangeSignal then hears what is dispatched through
  // mSelectCoverChangeSingnal; a plain Singleton row would hand out a different object.
  game.Bind<SelectCoverChangeSignal>().ToValue(&data.mSelectCoverChangeSingnal);
  game.Bind<SelectPhotoChangeSignal>().ToValue(&data.mSelectPhotoChangeSingnal);
  game.Bind<PhotoSpriteChangeSingnal>().ToValue(&data.mPhotoSpriteChangeSingnal);
  game.Bind<CoverPhotoAttribute>().Shared();
  game.On<RequestDressCodesSignal>().Run<RequestDressCodesCommand>();
  game.Bind<DressCodesChangeSignal>().Singleton();
  game.Bind<GameRecordStateModel>().Singleton();
}

void BindFlow(Context& game) {
  // Of the flow signals, this one alone starts a command here. The delayed and finished ones just
  // reach their listeners.
  game.On<GameLoadLevelSignal>().Run<GameLoadLevelButtonCommand>();
  game.Bind<GameDelayLoadLevelSignal>().Singleton();
  game.Bind<GameLoadLevelFinishedSignal>().Singleton();
  game.Bind<SceneStatusChangedSingal>().Singleton();
  game.Bind<PlayModelAnimationSignal>().Singleton();
  game.Bind<RequestRefreshButtonRvSignal>().Singleton();
}

// Gestures are marked Shared, which the flow and reward signals are not.
void BindGestures(Context& game) {
  game.Bind<TapGestureSignal>().Singleton().Shared();
  game.Bind<DragGestureSignal>().Singleton().Shared();
  game.Bind<PinchGestureSignal>().Singleton().Shared();
  game.Bind<SwipeGestureSignal>().Singleton().Shared();
  game.Bind<TwoFingerDragGestureSignal>().Singleton().Shared();
  game.Bind<EnableTouchGestureSignal>().Singleton().Shared();
}

// No reward signal has a command here, so dispatching one does nothing until something subscribes
// to it.
void BindRewards(Context& game) {
  game.Bind<GenerateStarSingal>().Singleton();
  game.Bind<DestoryStarSingal>().Singleton();
  game.Bind<GoldMoveFinishSignal>().Singleton();
  game.Bind<GameRequestGiftSignal>().Singleton();
  game.Bind<GiftOneGoldMoveFinishSignal>().Singleton();
  game.Bind<LevelUpSignal>().Singleton();
  game.Bind<GiftGoldMoveFinishSignal>().Singleton();
  game.Bind<CloseBubbleTipSignal>().Singleton();
}

}  // namespace

void Rows::BindGame(Context& game) {
  BindRegistry(game);
  BindFlow(game);
  BindGestures(game);
  BindRewards(game);
}

}  // namespace nuvo
