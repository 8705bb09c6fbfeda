#include "game/shell/ui/GameTypeButtonImpl.hpp"

#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void GameTypeButtonImpl::Init() {
  if (_initialized) return;
  _initialized = true;
  InitImpl();
  _visualStateController = GetComponent<GameTypeButtonVisualsController>();
  if (!_visualStateController) return;
  _visualStateController->Init(Engyn::Ref<GameTypeButtonImpl>(this));
  Engyn::WeakRef<GameTypeButtonImpl> self(Engyn::Ref<GameTypeButtonImpl>(this));
  _visualStateController->OnUnlockCompleted.Add([self] {
    if (auto button = self.Lock())
      if (button->OnUnlockCompleted) button->OnUnlockCompleted();
  });
  if (const auto& button = _visualStateController->Button()) {
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([self] {
      if (auto b = self.Lock()) b->OnClick();
    });
  }
}

void GameTypeButtonImpl::OnAppeared() {
  Init();
  if (_visualStateController) _visualStateController->UpdateVisualState();
}

void GameTypeButtonImpl::OnContainerExpanded() {
  BaseMainButtonController::OnContainerExpanded();
  if (_visualStateController) _visualStateController->UpdateVisualState();
}

void GameTypeButtonImpl::OnClick() {
  Init();
  OnClickImpl();
}

void GameTypeButtonImpl::SetUnlockTid(const std::string& tid, int32_t value) {
  Init();
  if (_visualStateController) _visualStateController->SetUnlockTid(tid, value);
}

bool GameTypeButtonImpl::IsButtonDisplaying() const {
  return _visualStateController ? _visualStateController->IsButtonDisplaying()
                                : GetSceneObject().ActiveInHierarchy();
}
