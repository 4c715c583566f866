#pragma once

#include <string>
#include <vector>

#include "engine/scene/View.h"
#include "kernel/facade/IBackButtonService.h"
#include "kernel/facade/IResourceLibrary.h"
#include "kernel/facade/ISceneController.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

struct StartSceneSignal;

/// Work that must be done before a scene counts as started. Its class must be Tracked.
class ISceneEntry {
 public:
  virtual ~ISceneEntry() = default;
  virtual bool Done() const = 0;
};

class SceneEntry : public Component, public ISceneEntry {
 public:
  bool Done() const override { return done_; }

 protected:
  bool done_ = false;
};

/// An exit that is activated, and then holds the scene until it says that it is done.
class SceneExit : public Component, public ISceneExit {
 public:
  Routine ExitSequence() override;

 protected:
  virtual void OnActivate() {}

  bool done_ = false;
};

/// One to a scene, on a root. It awaits the entries on the active nodes below it and then announces the scene's start;
/// runs the exits there side by side when the scene closes; and answers for the resource libraries there.
class SceneController : public TaskFactory,
                        public ISceneController,
                        public IResourceLibrary,
                        public IBackButtonListener {
 public:
  /// Whether it listens to the application's own back-button service, to quit.
  bool handleBackButton = true;
  /// Unless it is set, that of the loaded scene.
  std::string sceneName;

  Signal<> SceneStarted;
  /// A switch has asked it to unload: what the scene opened ends now.
  Signal<> SceneClosing;

  /// The newest controller while it lives, and otherwise the application.
  static Ref<ISceneController> Current();
  /// The newest controller while it lives; none while the application stands in.
  static Ref<SceneController> Newest();

  /// From the moment a switch asks it to unload.
  bool IsClosing() const { return closing_; }

  /// Refused while the entries are being awaited.
  bool AddEntry(ISceneEntry& entry);
  bool ReadyToRun() const { return readyToRun_; }

  std::string SceneName() const override;
  bool AddExit(ISceneExit& sceneExit) override;
  void PrepareToUnload() override;
  bool ReadyToUnload() const override { return readyToUnload_; }
  void OnSceneClosing() override;
  ITaskFactory& GetTaskFactory() override { return *this; }
  IRoutineFactory& GetRoutineFactory() override { return *this; }
  IDispatcher& GetDispatcher() override { return *this; }
  Node& Transform() const override { return GetNode(); }

  AnyResource FindResource(ResourceKind kind, const std::string& name, bool) override;

  void SubscribeToBackButtonEvent() override;
  void UnSubscribeFromBackButtonEvent() override;
  bool HandleBackButtonPress() override;

  void OnCreate() override;
  void Start() override { Run(Init()); }
  void OnDestroy() override;

 private:
  Routine Init();
  Routine Terminate();

  std::vector<Ref<ISceneEntry>> pendingEntries_;
  std::vector<Ref<ISceneExit>> pendingExits_;
  std::vector<Ref<IResourceLibrary>> resourceLibraries_;
  bool inEntry_ = false, readyToRun_ = false, readyToUnload_ = false, closing_ = false;
};

/// Beside a SceneController: turns the scene's start into StartSceneSignal.
class SceneSignalBridge : public View {
 public:
  void Start() override;

 private:
  Inject<StartSceneSignal> startSceneSignal{this};
};

}  // namespace nuvo
