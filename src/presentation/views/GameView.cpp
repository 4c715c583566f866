#include "presentation/views/GameView.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "kernel/context/ContextRoot.h"

namespace nuvo {

const std::string& GameView::Tag() const { return TypeName(typeid(*this)); }

void GameView::OnCreate() {
  RegisterView();
  View::OnCreate();
  FireRegisterOnce();
}

void GameView::Start() {
  View::Start();
  FireRegisterOnce();
}

void GameView::OnDestroy() {
  if (!isRegisterFired_) return;
  OnUnRegister();
  RemoveListeners();
}

void GameView::RegisterWithContextType(ViewType viewType) {
  const Ref<ContextRoot> root = IsRegistered() ? nullptr : ContextRoot::Find();
  if (!root || !root->GetContext()) return;
  if (viewType == ViewType::MainView) return JoinContext(*root->GetContext());
  const Ref<GameRoot> gameRoot = root->GetGameRoot();
  if (!gameRoot) return Log::Error("Error loading game context, Game Root (the bootstrap) is null");
  JoinContext(*gameRoot->GetContext());
}

void GameView::FireRegisterOnce() {
  if (!IsRegistered() || std::exchange(isRegisterFired_, true)) return;
  AddListeners();
  OnRegister();
}

}  // namespace nuvo
