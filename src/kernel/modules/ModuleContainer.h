#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel/modules/IModule.h"

namespace nuvo {

class TaskFactory;

class ModuleContainer : public IModuleContainer, public Tracked {
 public:
  /// Collects the active modules on the owner's node and below. Throws for two of one class.
  ModuleContainer(TaskFactory& owner, IServiceResolver& resolver);

  /// Initialises the modules of those stages, both included, one by one inside this call.
  void Init(int fromStage, int toStage);
  /// The same side by side over frames; the handler runs when all have ended, however they did.
  void Init(int fromStage, int toStage, std::function<void()> handler);
  /// Starts the initialised modules in the order in which they became so. An exception ends only its module's start.
  void Start();
  void Stop();
  /// The initialised ones.
  std::vector<Ref<IModule>> Modules() const;

  Ref<IModule> Retrieve(const std::string& className) override;
  void Retrieve(const std::string& className, Handler handler) override;
  IServiceResolver& GetServiceResolver() const override { return *resolver_; }
  ITaskFactory& GetTaskFactory() const override { return *taskFactory_; }

 private:
  enum class State { Available, Initializing, Initialized, Failed };
  struct Entry {
    std::string name;
    Ref<IModule> module;
    State state = State::Available;
    TaskPtr initializer;    ///< While it runs.
    bool askedFor = false;  ///< Rather than reached by its stage.
  };

  Entry* Find(const std::string& className);
  bool IsDue(const Entry& entry, int fromStage, int toStage) const;
  /// Null, and the module failed, when it has no initialiser.
  TaskPtr BeginInit(Entry& entry);
  void EndInit(Entry& entry, TaskEnding ending);
  void InitAtOnce(Entry& entry);
  /// For a module that became ready after Start.
  void StartIfLate(Entry& entry);
  void StartModule(Entry& entry);

  Ref<ITaskFactory> taskFactory_;
  Ref<IServiceResolver> resolver_;
  /// Fixed after construction, so that entries stay where they are.
  std::vector<Entry> entries_;
  std::vector<Entry*> initialized_;
  bool started_ = false, stopped_ = false;
};

}  // namespace nuvo
