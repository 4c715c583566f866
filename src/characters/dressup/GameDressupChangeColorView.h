#pragma once

#include "characters/panel/PanelSignals.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// One colour of the palette, which shows only for a category that allows it.
class GameDressupChangeColorView : public GameView {
 public:
  ChangeColorType targetColorType = ChangeColorType::White;
  Color targetChangeColor = Color::White();
  bool isSelect = false;
  Ref<Node> selectEffectObj;
  /// The whole palette; the button's parent unless set.
  Ref<Node> parentTrans;

 private:
  void OnRegister() override;
  void OnChangeStatusEvent(ChangeColorType order);
  void OnClick();
  void Select(bool selected);

  Inject<ChangeColorSignal> changeColorSignal{this};
  Inject<ChangeColorButtonSignal> changeColorButtonSignal{this};
};

}  // namespace nuvo
