/*
 * Registers the data layer's models, services and signals in the main context, each as a shared
 * singleton. Most rows only make a type available for injection. The On rows go further and tie a
 * signal to a command, so that dispatching the signal starts the work. IGameDB has no row here, so
 * the caller's own binding must supply it.
 */
#include "data/ModelRows.h"

#include "data/economy/CollectGameElementsCommand.h"
#include "data/economy/CurrencyStateModel.h"
#include "data/economy/EconomyHooks.h"
#include "data/economy/EnergyStateModel.h"
#include "data/economy/EnergySystemService.h"
#include "data/economy/RestrictionVerifier.h"
#include "data/economy/StoreManager.h"
#include "data/items/CategoryConfigModel.h"
#include "data/items/CollectibleConfigModel.h"
#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "data/items/ItemGroupConfigModel.h"
#include "data/progress/LevelStateModel.h"
#include "data/progress/ProgressStateModel.h"
#include "data/progress/RankConfigModel.h"
#include "data/rewards/MysteryBox.h"
#include "data/rewards/RewardConfigModel.h"
#include "data/rewards/RewardService.h"
#include "data/rewards/RewardStateModel.h"
#include "data/settings/ConfigurationService.h"
#include "data/settings/GameStateModel.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/settings/SettingsStateModel.h"
#include "data/settings/TextConfigModel.h"
#include "data/settings/VANTAConfigModel.h"
#include "data/time/ServerTime.h"
#include "data/time/TickerService.h"
#include "engine/flow/Context.h"

namespace nuvo {

void BindModelRows(Context& main) {
  // Synchronisation and time
  main.Bind<SyncStatesSignal>().Singleton().Shared();
  // A signal has to be a singleton: sender and listener each ask for it by type, and with two
  // instances a dispatch would miss the listeners of the other.
  main.Bind<SyncConfigsSignal>().Singleton().Shared();
  main.Bind<SyncSharedStateSignal>().Singleton().Shared();
  main.Bind<ServerTime>().Singleton().Shared();
  main.Bind<TimerLoopCompleteSignal>().Singleton().Shared();
  main.Bind<TickerService>().Singleton().Shared();

  // Settings
  main.Bind<ConfigurationService>().Singleton().Shared();
  // A model is a singleton so that everything that injects it works on the same state. Separate
  // instances would drift apart as soon as one of them changed.
  main.Bind<GameStateModel>().Singleton().Shared();
  main.Bind<SettingsStateModel>().Singleton().Shared();
  main.Bind<GeneralParameterConfigModel>().Singleton().Shared();
  main.Bind<TextConfigModel>().Singleton().Shared();
  main.Bind<VANTAConfigModel>().Singleton().Shared();

  // Items
  main.Bind<ItemConfigModel>().Singleton().Shared();
  main.Bind<ItemGroupConfigModel>().Singleton().Shared();
  main.Bind<CategoryConfigModel>().Singleton().Shared();
  main.Bind<CollectibleConfigModel>().Singleton().Shared();
  main.Bind<InventoryStateModel>().Singleton().Shared();
  main.Bind<UpdateItemsSignal>().Singleton().Shared();

  // Progress
  main.Bind<RankConfigModel>().Singleton().Shared();
  main.Bind<ProgressStateModel>().Singleton().Shared();
  main.Bind<LevelStateModel>().Singleton().Shared();
  main.Bind<RankUpSignal>().Singleton().Shared();
  main.Bind<TopScoreSignal>().Singleton().Shared();
  main.Bind<FirstWinInLevelSignal>().Singleton().Shared();
  main.Bind<SocialProgressUpdatedSignal>().Singleton().Shared();

  // Economy
  main.Bind<CurrencyStateModel>().Singleton().Shared();
  main.Bind<UpdateCurrencySignal>().Singleton().Shared();
  main.Bind<InsufficientCurrencySignal>().Singleton().Shared();
  main.Bind<CurrencyIncreasingSignal>().Singleton().Shared();
  // Bind provides the signal and On attaches the command to it. Without this row a dispatch would
  // still reach listeners but would not start CurrencyIncreasingCommand.
  main.On<CurrencyIncreasingSignal>().Run<CurrencyIncreasingCommand>();
  main.Bind<CurrencyDecreasingSignal>().Singleton().Shared();
  // Decreasing has a signal and a command of its own, so code that changes a currency picks the
  // direction by the signal it sends.
  main.On<CurrencyDecreasingSignal>().Run<CurrencyDecreasingCommand>();
  main.Bind<CollectGameElementsSignal>().Singleton().Shared();
  main.On<CollectGameElementsSignal>().Run<CollectGameElementsCommand>();
  main.Bind<RestrictionVerifier>().Singleton().Shared();
  main.Bind<RestrictionsNotMetSignal>().Singleton().Shared();
  // Both keys share one row and therefore one object: whoever asks for IStoreManager gets the same
  // StoreManager as whoever asks for the class. Two singleton rows would make two stores.
  main.Bind<IStoreManager, StoreManager>().To<StoreManager>().Singleton().Shared();
  main.Bind<RewardItemBoughtSignal>().Singleton().Shared();
  main.Bind<EnergyStateModel>().Singleton().Shared();
  main.Bind<EnergySystemService>().Singleton().Shared();
  main.Bind<EnergyChargeCompleteSignal>().Singleton().Shared();
  main.Bind<EnergyConsumedCompleteSignal>().Singleton().Shared();

  // Rewards
  main.Bind<RewardConfigModel>().Singleton().Shared();
  main.Bind<RewardItemConfigModel>().Singleton().Shared();
  main.Bind<RewardStateModel>().Singleton().Shared();
  main.Bind<RewardService>().Singleton().Shared();
  main.Bind<OpenMysteryBoxSignal>().Singleton().Shared();
  // Opening a box is a request that runs a command, whereas MysteryBoxOpenedSignal below has no
  // command here and serves those who listen to it.
  main.On<OpenMysteryBoxSignal>().Run<CollectMysteryBoxCommand>();
  main.Bind<MysteryBoxOpenedSignal>().Singleton().Shared();
  main.Bind<DoubleUpMysteryBoxSignal>().Singleton().Shared();
  main.On<DoubleUpMysteryBoxSignal>().Run<DoubleUpMysteryBoxCommand>();
}

}  // namespace nuvo
