#pragma once

#include <memory>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "presentation/widgets/Popups.h"

namespace nuvo {

class GameAgeGateDragView;
class Template;

/// Asks the player's age with a wheel that loops through "--" and the ages.
///
/// An invisible roller drives the wheel: it is put on the item that should come to the centre, and the items follow it
/// as it glides back to its origin.
class GameAgeGateManagerView : public NVPopupView, public ScrollHandler {
 public:
  int minAge = 1, maxAge = 80;
  /// What scales in and out; the popup's own node unless it is set.
  Ref<Node> scaleParent;
  /// The parent of the items, and of the roller.
  Ref<Node> scrollRect;
  std::shared_ptr<Template> itemTemplate;
  float itemSizeY = 60;
  Ref<Node> dragRolerTrans;
  /// Covers OK while no age is chosen.
  Ref<Node> disableOkButton;
  Ref<GameAgeGateDragView> imageBgUI;
  /// The text's colour away from the centre, and at it.
  Color fromColor = Color::White().WithAlpha(0.5f), toColor = Color::White();
  Ref<Node> m_SkipButton;
  float clickScrollSpeed = 15, dragScrollSpeed = 15, dragFactor = 10;

  void Update() override;
  /// A notch of the mouse's wheel is a press of an arrow.
  void OnScroll(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnButtonClick(NVButton& button) override;
  bool OnBackButtonPress() override { return true; }
  float Show() override;

  void InitAgeItems();
  void AddItem(int age);
  void ListenToDrags(GameAgeGateDragView& view);
  /// Moves all items up, round the loop, and styles them by their distance from the centre.
  void MoveItems(float distance);
  const GameAgeGateDragView& ItemNearest(float y) const;
  void GlideFrom(float rollerY, float rate);
  void Answer(int age);

  std::vector<Ref<GameAgeGateDragView>> items_;
  int curAge_ = 6;
  bool answered_ = false;
  /// How quickly the roller returns; 0 while the wheel rests or is dragged.
  float glideRate_ = 0;
  /// The part of a notch that has not moved the wheel yet.
  float notches_ = 0;
  Vec2 lastPointer_{0};
};

}  // namespace nuvo
