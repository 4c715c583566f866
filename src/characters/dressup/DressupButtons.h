/*
 * Splits each panel button into shared behaviour and a thin class per boutique. The shared classes
 * handle the clicks and reach the dolls only through Owner(); the thin ones supply the girl's or
 * the boy's owner, the icon signals and the pay.
 */
#pragma once

#include <array>

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/CategoryButtonView.h"
#include "characters/panel/ItemButtonView.h"

/// The buttons of the two boutiques' panels.
namespace nuvo {

struct CreateUICategoryItemsSignal;
struct GenerateStarSingal;

// Opens its category in the panel on a click, and turns the current doll to the camera when it
// becomes selected.
class DressupCategoryView : public CategoryButtonView {
 public:
  void OnClick() override;

 private:
  // Returns a reference, so the owner must have been injected before a click or a selection
  // arrives.
  virtual DressController& Owner() const = 0;
  void OnSelected() override;

  Inject<CreateUICategoryItemsSignal> createItemsSignal{this};
};

class GameDressupCategoryView : public DressupCategoryView {
  DressController& Owner() const override { return *dressController; }

  Inject<GamePlayerDressController> dressController{this};
};

class GameBoyDressupCategoryView : public DressupCategoryView {
  DressController& Owner() const override { return *dressController; }

  Inject<GameBoyPlayerDressController> dressController{this};
};

/// Puts its item on or takes it off. The first time that it goes on, it pays coins.
class DressupItemView : public ItemButtonView {
 protected:
  // The reward for one first wear: how many coins appear and the score they carry together.
  struct Pay {
    int goldCount;
    /// What the coins share on the first, second, third and any later visit.
    std::array<int, 4> goldScore;
  };

  DressupItemView(Pay plain, Pay locked) : plain_(plain), locked_(locked) {}

 private:
  void OnClick() override;
  void PayFirstWear();

  // The item's lockDefault picks between them: locked_ when it is set, plain_ when it is not.
  Pay plain_, locked_;

  Inject<DressAniPlaySignal> dressAniPlaySignal{this};
  Inject<GenerateStarSingal> generateStarSignal{this};
  Inject<GameRecordStateModel> recordStateModel{this};
};

class GameDressupItemView : public DressupItemView {
 public:
  // On the first visit a plain item gives 3 coins sharing 35 and a locked one 4 coins sharing 35.
  // From the fourth visit on, they share 10 and 18.
  GameDressupItemView() : DressupItemView({3, {35, 17, 13, 10}}, {4, {35, 25, 20, 18}}) {}

 private:
  DressController& Owner() const override { return *dressController; }
  // Each boutique has its own pair of icon signals, so a request from the girl's panel does not go
  // out on the boy's.
  ItemSignal& IconRequest() const override { return *requestIconSignal; }
  ItemSignal& IconResult() const override { return *resultIconSignal; }

  Inject<GamePlayerDressController> dressController{this};
  Inject<RequestAssetIconSignal> requestIconSignal{this};
  Inject<ResultAssetIconSignal> resultIconSignal{this};
};

class GameBoyDressupItemView : public DressupItemView {
 public:
  // More coins than for the girl but no higher score: a plain item's 5 coins share 35 on the first
  // visit and 5 from the fourth on, which is 1 each.
  GameBoyDressupItemView() : DressupItemView({5, {35, 13, 10, 5}}, {7, {35, 25, 20, 18}}) {}

 private:
  DressController& Owner() const override { return *dressController; }
  ItemSignal& IconRequest() const override { return *requestIconSignal; }
  ItemSignal& IconResult() const override { return *resultIconSignal; }

  Inject<GameBoyPlayerDressController> dressController{this};
  Inject<RequestBoyAssetIconSignal> requestIconSignal{this};
  Inject<ResultBoyAssetIconSignal> resultIconSignal{this};
};

}  // namespace nuvo
