#pragma once

#include <memory>

#include "minigames/beauty/clinic/ClinicToolView.h"

namespace nuvo {

struct Sprite;
class Template;
struct PlaySparyAnimSingal;
struct SprayHandTipSignal;

/// A tool that cures in one touch: the injector, the thermometer, the stethoscope, the pill and the ice bag.
class GameClinicItemView : public ClinicToolView {
 public:
  /// Replaces the icon's picture once the tool is used.
  std::shared_ptr<Sprite> TargetSprite;
  /// Where the picture stays on her while she reacts; without one it stays where it was let go.
  Ref<Node> workPlace;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnRegister() override;
  void OnCanDrag(bool value);
  Routine MoveBackRoutine();
  void Finish();
};

/// The spray and the cotton: each wipes three scrapes, fading one while the tip stays on it.
class GameClinicSparyView : public ClinicToolView {
 public:
  int SickCount = 3;
  /// Alpha a second.
  float speed = 3;
  /// Left on a clean scrape.
  std::shared_ptr<Template> starParTemplate;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  /// The tip wipes for as long as it rests on a scrape, whether or not the finger moves.
  void Update() override;

 private:
  void OnRegister() override;
  void OnCanDrag(bool value);
  Routine MoveBackRoutine();
  void Wipe(GameClinicSickItemView& spot);

  Inject<PlaySparyAnimSingal> mPlaySparyAnimSingal{this};
  Inject<SprayHandTipSignal> mSprayHandTipSignal{this};
  int cureSickCount = 0;
  bool isDragged_ = false;
};

}  // namespace nuvo
