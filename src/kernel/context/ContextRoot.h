#pragma once

#include <memory>

#include "engine/scene/View.h"
#include "kernel/modules/IModule.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

/// A component beside ContextRoot that writes the program's rows into the two contexts.
class IBindingTables {
 public:
  virtual ~IBindingTables() = default;
  virtual void BindMain(Context& main) = 0;
  virtual void BindGame(Context& game) = 0;
};

/// Owns the game context, with which every view but the main ones registers.
class GameRoot : public Component, public ContextOwner {
 public:
  /// Builds the context, which shares the main one's shared rows, and moves below `parent`.
  void Init(Context& main, IBindingTables& tables, Node& parent);
  Context* GetContext() const override { return context_.get(); }

  void OnDestroy() override;

 private:
  std::shared_ptr<Context> context_;
};

/// The module that builds the main context and the game context when it is started, and dispatches StartSignal at the
/// end of that frame. A table or a start command that fails ends the start-up.
class ContextRoot : public TaskFactory, public IModule, public ContextOwner {
 public:
  /// The application's; empty while there is none.
  static Ref<ContextRoot> Find();

  /// Both are empty until the module is started.
  Context* GetContext() const override { return context_.get(); }
  Ref<GameRoot> GetGameRoot() const { return gameRoot_; }
  /// From now on, relays the application's and the scene manager's events as the signals of their names, and binds
  /// those that have no row. The game does without: SceneManagerEvents sends the few that it needs.
  void HookupApplicationEvents();

  TaskPtr GetInitializer(IModuleContainer&) override { return FromEnumerableAction(EnumerableAction::NullAction); }
  void StartModule() override;
  int Stage() const override { return 1; }

  void OnDestroy() override;

 private:
  void BuildContexts();
  Routine RunStartCommands();

  std::shared_ptr<Context> context_;
  Ref<GameRoot> gameRoot_;
};

}  // namespace nuvo
