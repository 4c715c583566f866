/*
 * Collects the modules below the application's node and takes each from Available through
 * Initializing to Initialized or Failed. Modules get there by stage, through Init, or earlier,
 * when somebody retrieves them; both ways share BeginInit and EndInit. Start then runs those that
 * are ready, and modules that become ready later are started at once. Failed is final: no path
 * leads back to Available, so a failed module is not tried again.
 */
#include "kernel/modules/ModuleContainer.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "kernel/log/Debugger.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {
namespace {

using CoreLogger::LogDebug;
using CoreLogger::LogError;
using CoreLogger::LogWarning;

constexpr int kLog = LoggerModules::GameApplication;

}  // namespace

ModuleContainer::ModuleContainer(TaskFactory& owner, IServiceResolver& resolver)
    : taskFactory_(&owner), resolver_(&resolver) {
  for (const Ref<IModule>& found : owner.GetNode().GetAllInChildren<IModule>()) {
    const IModule& module = *found;
    // Applied to a reference, typeid gives the object's actual class rather than IModule, which is
    // the name that Get<T> looks up.
    const std::string& name = TypeName(typeid(module));
    Debugger::Assert(!Find(name), "the application has two modules of the class " + name);
    entries_.push_back({name, found});
  }
}

void ModuleContainer::Init(int fromStage, int toStage) {
  LogDebug(kLog, "requested blocking initialization of modules stages {} to {}", fromStage, toStage);
  for (Entry& entry : entries_) {
    // Tested at each turn, because initialising one module may retrieve another further down the
    // list, which is then no longer Available.
    if (!IsDue(entry, fromStage, toStage)) continue;
    LogDebug(kLog, "located module {}", entry.name);
    InitAtOnce(entry);
  }
}

void ModuleContainer::Init(int fromStage, int toStage, std::function<void()> handler) {
  LogDebug(kLog, "requesgted non blocking initialization of modules stages {} to {}; total available: {}", fromStage,
           toStage, std::ranges::count(entries_, State::Available, &Entry::state));
  std::vector<TaskPtr> initializers;
  // Shared by the listeners, which outlive this call. With three initialisers the log shows 2, 1
  // and 0 remaining; the count falls even when the message is below its threshold, as arguments
  // are evaluated first.
  const auto remaining = std::make_shared<int>(0);
  for (Entry& entry : entries_) {
    const TaskPtr initializer = IsDue(entry, fromStage, toStage) ? BeginInit(entry) : nullptr;
    if (!initializer) continue;
    LogDebug(kLog, "located module {} - starting init", entry.name);
    ++*remaining;
    initializer->Done().Listen(this, [this, &entry, remaining](TaskEnding ending) {
      LogDebug(kLog, "{} with module {} ({}); {} modules remaining", IsOk(ending) ? "successfully done" : "failed",
               entry.name, EnumName(ending), --*remaining);
      EndInit(entry, ending);
      StartIfLate(entry);
    });
    initializers.push_back(initializer);
  }
  // The tasks start only here, after each has its listener and the count is complete.
  taskFactory_->Parallelize(std::move(initializers))->Start([handler = std::move(handler)](TaskEnding) { handler(); });
}

void ModuleContainer::Start() {
  if (started_) return LogWarning(kLog, "Start called twice!");
  // By index: a module's start may ask for another, which then joins the list.
  for (size_t i = 0; i < initialized_.size(); ++i) StartModule(*initialized_[i]);
  // Set after the loop on purpose. A module that becomes ready during the loop is appended to
  // initialized_ and reached by the index; were the flag already set, StartIfLate would start it
  // too, and it would start twice.
  started_ = true;
}

void ModuleContainer::Stop() {
  if (!started_) return LogWarning(kLog, "Stop called before Start!");
  if (std::exchange(stopped_, true)) return LogWarning(kLog, "Stop called twice!");
  // Walks a copy, since a module may retrieve another while stopping, and the resulting push_back
  // could invalidate the iterators of initialized_.
  for (const Entry* entry : std::vector(initialized_)) {
    LogDebug(kLog, "stopping and terminating module {}", entry->name);
    entry->module->StopModule();
    entry->module->Terminate();
  }
}

std::vector<Ref<IModule>> ModuleContainer::Modules() const {
  std::vector<Ref<IModule>> modules;
  for (const Entry* entry : initialized_) modules.push_back(entry->module);
  return modules;
}

Ref<IModule> ModuleContainer::Retrieve(const std::string& className) {
  Entry* entry = Find(className);
  // Marked only while Available, so a module that its stage has already begun does not count as
  // asked for. The mark affects nothing but how a failure is logged.
  if (entry && entry->state == State::Available) entry->askedFor = true;
  if (!entry) return nullptr;
  // Also the answer to a cycle: if A's initialiser retrieves B and B's retrieves A, the inner
  // request finds A Initializing and gets an empty Ref instead of recursing.
  if (entry->state == State::Initializing)
    LogError(kLog, "module {} is initializing and cannot be retrieved at the moment", className);
  if (entry->state == State::Available) InitAtOnce(*entry);
  return entry->state == State::Initialized ? entry->module : nullptr;
}

void ModuleContainer::Retrieve(const std::string& className, Handler handler) {
  Entry* entry = Find(className);
  if (entry && entry->state == State::Available) entry->askedFor = true;
  if (entry && entry->state == State::Initialized) return handler(TaskEnding::Done, entry->module);
  // Must come before the test for Failed, because BeginInit moves the module to that state when it
  // has no initialiser.
  const TaskPtr fresh = entry && entry->state == State::Available ? BeginInit(*entry) : nullptr;
  if (!entry || entry->state == State::Failed) return handler(TaskEnding::Cancelled, nullptr);

  // Registered ahead of the caller's handler, so that the entry's state is settled by EndInit
  // before the handler looks at it. If the module was already initialising, whoever began it has
  // done this, and the handler just joins the running task.
  if (fresh) fresh->Done().Listen(this, [this, entry](TaskEnding ending) { EndInit(*entry, ending); });
  entry->initializer->Done().Listen(this, [entry, handler = std::move(handler)](TaskEnding ending) {
    handler(ending, IsOk(ending) ? entry->module : nullptr);
  });
  if (!fresh) return;
  fresh->Done().Listen(this, [this, entry] { StartIfLate(*entry); });
  fresh->Start();
}

ModuleContainer::Entry* ModuleContainer::Find(const std::string& className) {
  const auto found = std::ranges::find(entries_, className, &Entry::name);
  return found == entries_.end() ? nullptr : &*found;
}

bool ModuleContainer::IsDue(const Entry& entry, int fromStage, int toStage) const {
  return entry.state == State::Available && entry.module->Stage() >= fromStage && entry.module->Stage() <= toStage;
}

TaskPtr ModuleContainer::BeginInit(Entry& entry) {
  entry.initializer = entry.module->GetInitializer(*this);
  entry.state = entry.initializer ? State::Initializing : State::Failed;
  if (entry.initializer) return entry.initializer;
  entry.askedFor ? LogDebug(kLog, "unable to retrieve initializer for module {} failed", entry.name)
                 : LogError(kLog, "failed to retrieve initializer for module {}", entry.name);
  return nullptr;
}

// Clears the entry's hold on the task, so callers that still need the task keep their own TaskPtr.
// The pointer stored in initialized_ stays valid because entries_ does not grow after
// construction.
void ModuleContainer::EndInit(Entry& entry, TaskEnding ending) {
  entry.initializer = nullptr;
  entry.state = IsOk(ending) ? State::Initialized : State::Failed;
  if (!IsOk(ending) && entry.askedFor) return LogDebug(kLog, "failed to initialize module {}", entry.name);
  if (!IsOk(ending)) return LogDebug(kLog, "failed to initalize module {}: {}", entry.name, EnumName(ending));
  LogDebug(kLog, "successfully initialized module {}", entry.name);
  initialized_.push_back(&entry);
}

void ModuleContainer::StartIfLate(Entry& entry) {
  if (started_ && entry.state == State::Initialized) StartModule(entry);
}

void ModuleContainer::InitAtOnce(Entry& entry) {
  const TaskPtr initializer = BeginInit(entry);
  if (!initializer) return;
  try {
    EndInit(entry, initializer->Handle());
  } catch (...) {
    // Records the failure before passing the exception on, or the module would stay Initializing
    // for good. The exception also leaves a blocking Init, so the entries after this one are not
    // reached by that call.
    EndInit(entry, TaskEnding::Exception);
    throw;
  }
  StartIfLate(entry);
}

void ModuleContainer::StartModule(Entry& entry) {
  LogDebug(kLog, "starting module {}", entry.name);
  try {
    entry.module->StartModule();
  } catch (const std::exception& error) {
    LogError(kLog, "failed to initialize module {}:{}", entry.name, error.what());
  }
}

}  // namespace nuvo
