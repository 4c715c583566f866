/*
 * Fills the game context with the rows for the characters: item assets, dolls, design changes and
 * the item panel. Work is asked for by dispatching a request signal, which runs the command
 * attached to it. Signals that have only a row are meeting points, where sender and listener must
 * get the same instance.
 */
#include "app/bindings/Rows.h"
#include "characters/animation/GamePlayerShadowController.h"
#include "characters/assets/ItemAssetCommands.h"
#include "characters/design/DesignCommands.h"
#include "characters/panel/CreateUICategoryCommand.h"
#include "characters/panel/ItemListBuilder.h"
#include "engine/scene/Mediation.h"

namespace nuvo {
namespace {

// Six requests, each with three rows: the request signal, its command, and a result signal of its
// own. Asset bundle, material and icon come first, then the same three for the boy. A new kind of
// asset needs all three rows.
void BindItemAssets(Context& game) {
  game.Bind<RequestClothAssetBundleSignal>().Singleton().Shared();
  game.On<RequestClothAssetBundleSignal>().Run<RequestAssetBundleCommand>();
  game.Bind<ResultClothAssetBundleSignal>().Singleton().Shared();
  game.Bind<RequestAssetMaterialSignal>().Singleton().Shared();
  game.On<RequestAssetMaterialSignal>().Run<RequestAssetMaterialCommand>();
  game.Bind<ResultAssetMaterialSignal>().Singleton().Shared();
  game.Bind<RequestAssetIconSignal>().Singleton().Shared();
  game.On<RequestAssetIconSignal>().Run<RequestAssetIconCommand>();
  game.Bind<ResultAssetIconSignal>().Singleton().Shared();
  // The boy's requests have their own signal types, so a listener for one character's results is
  // not woken by the other's.
  game.Bind<RequestBoyClothAssetBundleSignal>().Singleton().Shared();
  game.On<RequestBoyClothAssetBundleSignal>().Run<RequestBoyAssetBundleCommand>();
  game.Bind<ResultBoyClothAssetBundleSignal>().Singleton().Shared();
  game.Bind<RequestBoyAssetMaterialSignal>().Singleton().Shared();
  game.On<RequestBoyAssetMaterialSignal>().Run<RequestBoyAssetMaterialCommand>();
  game.Bind<ResultBoyAssetMaterialSignal>().Singleton().Shared();
  game.Bind<RequestBoyAssetIconSignal>().Singleton().Shared();
  game.On<RequestBoyAssetIconSignal>().Run<RequestBoyAssetIconCommand>();
  game.Bind<ResultBoyAssetIconSignal>().Singleton().Shared();
}

void BindDolls(Context& game) {
  game.Bind<NuvoAssetData>().Shared();
  game.Bind<InitCharacterSignal>().Singleton().Shared();
  game.Bind<InitBoyCharacterSignal>().Singleton().Shared();
  game.Bind<RequestAddClothGroupSignal>().Singleton().Shared();
  game.Bind<RequestAddBoyClothGroupSignal>().Singleton().Shared();
  game.Bind<RequestPlayAnimSignal>().Singleton().Shared();
  // Unlike the signals above it, this one is not marked Shared.
  game.Bind<DressAniPlaySignal>().Singleton();
  // Both character controllers are paired with the same GamePlayerShadowController type, so a
  // change to that class affects both of them.
  Mediate<GameCharacterController, GamePlayerShadowController>(game);
  Mediate<GameBoyCharacterController, GamePlayerShadowController>(game);
}

// These signals name their command through On alone. The finished signal at the end has no command
// here and only needs one common instance.
void BindDesign(Context& game) {
  game.On<GameDesignDressSignal>().Run<GameDesignDressCommand>();
  game.On<GameDesignFaceliftSignal>().Run<GameDesignFaceliftCommand>();
  game.On<GameMegaMorphSignal>().Run<GameMegaMorphCommand>();
  game.On<GameDesignSkinColorByColorSignal>().Run<GameDesignSkinColorByColorCommand>();
  game.On<GameDesignSkinColorByTextureSignal>().Run<GameDesignSkinColorByTextureCommand>();
  game.Bind<GameDesignCharacterFinishedSignal>().Singleton();
}

void BindItemPanel(Context& game) {
  game.Bind<NuvoUICategoryData>().Shared();
  game.On<CreateUICategorySignal>().Run<CreateUICategoryCommand>();
  game.On<CreateUICategoryItemsSignal>().Run<CreateUICategoryItemsCommand>();
  // The nail variant has just a row: dispatching it runs neither of the two commands above, only
  // what has subscribed to it.
  game.Bind<CreateNailUICategoryItemsSignal>().Singleton();
  game.Bind<InitUICategoryButtonSignal>().Singleton();
  game.Bind<InitUICategoryItemButtonSignal>().Singleton();
  game.Bind<UIItemInitFinishedSignal>().Singleton();
  game.Bind<UICategoryButtonSelectSignal>().Singleton();
  game.Bind<UICategoryButtonSelectByNameSignal>().Singleton();
  game.Bind<UICategoryItemButtonSelectSignal>().Singleton();
  game.Bind<UICategoryItemButtonSelectByNameSignal>().Singleton();
  game.Bind<ChangeColorSignal>().Singleton();
  game.Bind<ChangeColorButtonSignal>().Singleton();
}

}  // namespace

// The four groups name different signals, and each group binds a signal before attaching its
// command.
void Rows::BindCharacters(Context& game) {
  BindItemAssets(game);
  BindDolls(game);
  BindDesign(game);
  BindItemPanel(game);
}

}  // namespace nuvo
