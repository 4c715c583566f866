#pragma once

#include <string>

#include "engine/flow/Inject.h"
#include "engine/scene/View.h"

namespace nuvo {

/// The base of every component that takes part in the game's wiring. It joins the game context when it is created, or
/// failing that when it starts. A class that overrides OnCreate, Start or OnDestroy calls this one's first.
class GameView : public View {
 public:
  /// The name of the view's own class, for log lines.
  const std::string& Tag() const;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  enum class ViewType { GameView, MainView };

  /// Runs once, with the Inject members filled, just before OnRegister. Listeners end with the view by themselves.
  virtual void AddListeners() {}
  /// Runs once, with the Inject members filled.
  virtual void OnRegister() {}
  /// Runs when a view that has had its OnRegister is destroyed.
  virtual void OnUnRegister() {}
  /// Runs after OnUnRegister, for what a view has hooked into by other means than a signal.
  virtual void RemoveListeners() {}
  /// For a view to give to StartSignal and StartSceneSignal; this class listens to neither.
  virtual void OnStartGame() {}
  virtual void OnStartScene(const std::string& sceneName) {}

  /// Chooses the context.
  virtual void RegisterView() { RegisterWithContextType(ViewType::GameView); }
  void RegisterWithContextType(ViewType viewType);

 private:
  void FireRegisterOnce();

  bool isRegisterFired_ = false;
};

/// A view of the application-wide context, wherever its node lies.
class MainView : public GameView {
 protected:
  void RegisterView() override { RegisterWithContextType(ViewType::MainView); }
};

/// A view that binds or fetches instances at run time.
class NVGameView : public GameView {
 protected:
  Inject<Context> injectionBinder{this};
};

}  // namespace nuvo
