#pragma once

#include <memory>
#include <string>

#include "engine/ui/PointerEvents.h"
#include "game/registry/DanceData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class SoundManager;
struct GameCommonNameButtonSignal;
struct Sprite;

/// A category of one of the show's panels: it opens the panel of items whose
/// template path is its name.
class DanceUICategoryView : public GameView, public ClickHandler {
 public:
  std::string selfName;
  DanceStep targetDanceStep = DanceStep::None;
  std::shared_ptr<Sprite> selectSprite, selectIconSprite;
  Ref<Image> targetIconImage;
  bool isSelect = false;

  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnRegister() override;
  void OnCategorySelected(DanceStep step, const std::string& name);

  std::shared_ptr<Sprite> recordSprite_, recordIconSprite_;
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
};

/// An item of one of the show's panels: a part of the venue or a live effect,
/// chosen by its name.
class DanceUIItemView : public GameView, public PressHandler, public ClickHandler {
 public:
  std::string selfName, selfButtonName = "NoName";
  DanceStep targetDanceStep = DanceStep::None;
  Ref<Node> selectEffectObj;
  bool isSelect = false;
  /// A second press takes the item back; a press while chosen chooses it again.
  bool enableUnSelect = false, workUnderSelect = false;
  /// The choice is kept in the registry, so that the panel shows it when it is
  /// built again.
  bool recordSelect = true;
  bool useScale = false;
  std::string selfDancevenuName;
  Vec3 toScale{1.1f}, recordScale{1};
  bool isDesignStage = false;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnRegister() override;
  void OnItemSelected(DanceStep step, const std::string& name);
  void ShowSelected();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
};

}  // namespace nuvo
