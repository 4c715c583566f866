#pragma once

#include <string>

#include "kernel/tasks/EnumerableAction.h"

namespace nuvo {

class IDispatcher;
class IRoutineFactory;
class ITaskFactory;
class Node;

/// Work that runs when a scene closes. Its class must be Tracked.
class ISceneExit {
 public:
  virtual ~ISceneExit() = default;
  /// Stepped once a frame, whatever it awaits.
  virtual Routine ExitSequence() = 0;
};

/// What a scene switch asks of the scene that it leaves. The defaults are those of the application, which stands in
/// while no scene has a controller.
class ISceneController {
 public:
  virtual ~ISceneController() = default;

  virtual std::string SceneName() const { return "<Unknown>"; }
  virtual bool AddExit(ISceneExit& sceneExit) { return false; }
  virtual void PrepareToUnload() {}
  virtual bool ReadyToUnload() const { return true; }
  virtual void OnSceneClosing() {}

  /// What runs on these ends with the scene.
  virtual ITaskFactory& GetTaskFactory() = 0;
  virtual IRoutineFactory& GetRoutineFactory() = 0;
  virtual IDispatcher& GetDispatcher() = 0;
  virtual Node& Transform() const = 0;
};

}  // namespace nuvo
