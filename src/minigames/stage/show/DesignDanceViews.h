#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"
#include "game/registry/DanceData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameRecordStateModel;
class Image;
class SoundManager;
class Template;
struct ProcessDanceStepSignal;

enum class DragDirection { None, Horizontal, Vertical };

/// The move designer: five slots above a list of moves. It slides in for its
/// step, flies a tapped move into its slot, shows the first-time hint, and
/// wakes the OK button once every slot holds a move.
class DesignDanceManagerView : public GameView {
 public:
  Ref<Node> danceListParent, skillListParent, buttonsParent;
  /// Its first child covers it while it may not be pressed.
  Ref<Node> designDanceOkButton;
  float showPosY = 325, hidePosY = 450;
  bool isSelfStep = false;
  Ref<Node> secondStep, secondHandParent, tipShield;
  Ref<Node> effectParent;
  std::shared_ptr<Template> particleEffect;

 private:
  void OnRegister() override;
  void OnStep(DanceStep step);
  void CheckDesignDanceOverEvent();
  void OnTapPlacement(const DesignDanceEffectData& placement);
  Routine ProcessEffectFinished(DesignDanceEffectData placement);
  Routine StartShowDragTip();
  Ref<Image> GridImage() const;

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};
};

/// A move of the list: tapped, it fills the first empty slot and is previewed;
/// dragged upwards, it is dropped on the nearest slot; dragged sideways, the
/// list scrolls.
class DesignDanceSkillItemView : public GameView, public PressHandler, public ClickHandler, public DragHandler {
 public:
  int targetAnimIndex = 0;
  bool isAdvanced = false, isFirstSkill = false;
  /// The picture that is dragged, where it goes meanwhile, and where it lives.
  Ref<Node> targetMoveObj, targetDragParent;
  bool useScale = true;
  Vec3 targetScale{1.1f};
  Vec3 offSetPos{0};
  /// Fills radially while the move is the chosen one, and empties in eight
  /// seconds.
  Ref<Image> selectEffectObj;
  Ref<Node> imageShield;
  float dragAngel = 45;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnMoveSelected(int move);
  Routine ShowSelectEffect();
  void ReturnPicture();
  std::shared_ptr<Sprite> Picture() const;

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<SoundManager> soundManager{this};

  Ref<Node> targetRecordParent_;
  Vec3 recordScale_{1};
  bool isSelected_ = false, processSelectEffect_ = false, draged_ = false;
  DragDirection dragDir_ = DragDirection::None;
  Vec2 startDragPos_{0};
  int teachStep_ = 0;
};

/// One of the five slots of the dance. A filled one can be dragged onto another
/// to swap, or away to empty it.
class DesignDanceListItemView : public GameView, public PressHandler, public DragHandler {
 public:
  int targetIndex = 0;
  int targetAnimIndex = DanceData::kNoMove;
  /// Holds a move; content may preset one.
  bool isInit = false;
  Ref<Node> tipEffectObj, selectEffectObj, deleteButton;
  Ref<Node> targetDragParent;
  Vec3 offsetPos{0};
  Ref<Node> imageShield;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnInit(int slot, std::shared_ptr<Sprite> sprite, int move, bool advanced);
  void OnSelectByIndex(int slot);
  void OnSetData(int slot, std::shared_ptr<Sprite> sprite);
  void OnStep(DanceStep step);
  void ShowPicture(std::shared_ptr<Sprite> sprite);
  void ShowMarkers(bool designing);
  bool Holds() const;

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};

  Ref<Node> targetRecordParent_;
  Vec3 recordPos_{0};
  Vec2 startDragPos_{0};
  bool dragging_ = false;
};

/// Empties its slot.
class DesignDanceListItemRemoveView : public GameView, public PressHandler, public ClickHandler {
 public:
  int targetIndex = 0;

  void OnPointerDown(const PointerEvent&) override { GetNode().SetLocalScale(Vec3(1.1f)); }
  void OnPointerUp(const PointerEvent&) override { GetNode().SetLocalScale(Vec3(1)); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
