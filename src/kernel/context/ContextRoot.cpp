#include "kernel/context/ContextRoot.h"

#include "engine/flow/Context.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/context/RoutineRunner.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/facade/SceneManagerSignals.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

std::shared_ptr<Context> MakeContext(Node& owner, Context* root) {
  auto context = std::make_shared<Context>(root);
  context->Bind<ContextView>().ToValue(std::make_shared<ContextView>(owner));
  return context;
}

void SendOnDestroySignal(Context* context) {
  if (context && context->IsBound<OnDestroySignal>()) context->Get<OnDestroySignal>().Dispatch();
}

template <class SignalType, class... Args>
void Relay(Signal<Args...>& event, Context& context) {
  if (!context.IsBound<SignalType>()) context.Bind<SignalType>().Singleton().Shared();
  event.Listen(&context, [&context](const Args&... args) { context.Get<SignalType>().Dispatch(args...); });
}

}  // namespace

NUVO_COMPONENT(ContextRoot);

void GameRoot::Init(Context& main, IBindingTables& tables, Node& parent) {
  context_ = MakeContext(GetNode(), &main);
  GetNode().SetParent(&parent);
  tables.BindGame(*context_);
}

void GameRoot::OnDestroy() { SendOnDestroySignal(GetContext()); }

Ref<ContextRoot> ContextRoot::Find() {
  return GameApplication::IsRegistered() ? GameApplication::Instance()->GetModuleContainer().Get<ContextRoot>()
                                         : nullptr;
}

void ContextRoot::StartModule() {
  CoreLogger::LogDebug("ContextRoot", "StartModule");
  try {
    BuildContexts();
  } catch (const std::exception& error) {
    return AbortStartUp(error.what());
  }
  Run(RunStartCommands());
}

void ContextRoot::BuildContexts() {
  IBindingTables& tables = *Get<IBindingTables>();
  context_ = MakeContext(GetNode(), nullptr);
  tables.BindMain(*context_);
  gameRoot_ = Node::Create("GameRoot")->Add<GameRoot>();
  gameRoot_->Init(*context_, tables, GetNode());
}

Routine ContextRoot::RunStartCommands() {
  co_await EndOfFrame();
  const CommandRow& commands = context_->On<StartSignal>();
  context_->Get<StartSignal>().Dispatch();
  co_await Until([&commands] { return !commands.IsHeld(); });
  if (!GameApplication::Instance()->ServicesInitDone()) AbortStartUp("one of its start commands failed");
}

void ContextRoot::HookupApplicationEvents() {
  Context& context = *Ref(GetContext());
  IApplicationEvents& events = GameApplication::Instance()->GetApplicationEvents();
  Relay<GamePausedSignal>(events.Paused(), context);
  Relay<GameResumedSignal>(events.Resumed(), context);
  Relay<FocusLostSignal>(events.LostFocus(), context);
  Relay<FocusGainedSignal>(events.GainedFocus(), context);

  ISceneManager& scenes = GameApplication::Instance()->GetSceneManager();
  Relay<SceneTransitionOutStartedSignal>(scenes.TransitionOutStarted(), context);
  Relay<SceneTransitionOutEndedSignal>(scenes.TransitionOutEnded(), context);
  Relay<SceneTransitionInStartedSignal>(scenes.TransitionInStarted(), context);
  Relay<SceneTransitionInEndedSignal>(scenes.TransitionInEnded(), context);
  Relay<SceneLoadStartedSignal>(scenes.SceneLoadStarted(), context);
  Relay<SceneLoadedSignal>(scenes.SceneLoaded(), context);
}

void ContextRoot::OnDestroy() { SendOnDestroySignal(GetContext()); }

}  // namespace nuvo
