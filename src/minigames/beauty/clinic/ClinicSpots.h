#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/registry/BeautyData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
struct ClinicTipSignal;
struct SprayHandTipSignal;

/// The alpha of a wound's own colour, which the spray and the cotton fade.
float WoundAlpha(const Node& wound);
void SetWoundAlpha(Node& wound, float alpha);

/// An interface marker that follows a wound on the 3D girl, and blinks, points and beckons while its tool is held.
class GameClinicSickItemView : public GameView {
 public:
  /// The tool that cures it.
  GameClinicItemId itemId = GameClinicItemId::None;
  /// The wound on the girl.
  Ref<Node> SpineObj;
  Ref<Camera> mUICamera;
  Vec3 Offset{0};
  Ref<Node> circleTrans, ArrowTrans;
  /// The arrow's goal in local x.
  float targetPos = 0;
  Ref<Node> handTrans;
  Vec3 targetHandPos{0};
  /// Where the hand starts.
  Ref<Node> itemTrans;
  /// The hints' period, in seconds.
  float time = 0.5f;

  void LateUpdate() override;
  /// The hand that the hand hint lends and takes back.
  void LendHand(Ref<Node> hand) { handTrans = hand; }

 private:
  void OnRegister() override;
  void Tip(GameClinicItemId tool, bool show);
  Routine Blink();
  Routine PointAt();

  Inject<ClinicTipSignal> mClinicTipSignal{this};
  Vec3 arrowInitPos{0}, handInitPos{0};
};

/// Puts a wound on a bone of the girl as soon as she is there.
class GameClinicWoundPosView : public Component {
 public:
  std::string BoneName;
  Vec3 pos{0}, rotate{0};
  Ref<Node> ObjParent;

  void Update() override;
};

/// Lends its hand picture to one of the sick spots below it, chosen at random, while the spray or the cotton is held.
class GameHandTipView : public GameView {
 public:
  Ref<Node> handTip;

 private:
  void OnRegister() override;
  void ShowHand(bool show);

  Inject<SprayHandTipSignal> mSprayHandTipSignal{this};
  std::vector<Ref<GameClinicSickItemView>> tipList;
  int index = 0;
};

}  // namespace nuvo
