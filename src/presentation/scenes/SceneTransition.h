#pragma once

#include "presentation/scenes/SceneController.h"

namespace nuvo {

/// The cover of one scene switch. As an exit of the old scene it plays its out stage, lives through the load, plays its
/// in stage over the new scene and destroys its node. This class keeps the time; TransitionEffects.h has what draws.
class SceneTransition : public SceneExit {
 public:
  enum class Stage { Inactive, Out, Limbo, In, Done };

  /// Engine seconds.
  float transitionOutMinimalDuration = 0, transitionInMinimalDuration = 3;

  Signal<> StartTransitionOut, EndTransitionOut, StartTransitionIn, EndTransitionIn;

  Stage GetStage() const { return stage_; }
  /// How much it covers: rising to 1 in the out stage, falling to 0 in the in stage.
  float Progress() const { return progress_; }

  void OnLevelLoaded() override;

 protected:
  void OnActivate() override;
  virtual void OnStartTransitionOut() {}
  virtual void OnEndTransitionOut() {}
  virtual void OnStartTransitionIn() {}
  virtual void OnEndTransitionIn() {}

 private:
  Routine TransitionOut();
  Routine TransitionIn();

  Stage stage_ = Stage::Inactive;
  float progress_ = 0;
  RoutineHandle outRoutine_;
};

}  // namespace nuvo
