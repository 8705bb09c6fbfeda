/*
 * Connects a game-type button's rules, supplied by its subclass, to the visuals component on the
 * same object. Init links the two and routes the visuals' click and unlock events back here;
 * appearing, pressing and setting the unlock text each run it first. The remaining code places a
 * side toast by the button's picture.
 */
#include "game/shell/ui/GameTypeButtonImpl.hpp"

#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/ToastMessageManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

void GameTypeButtonImpl::Init() {
  if (_initialized) return;
  // Set before the hooks run, so a nested call from InitImpl returns at once. The visuals are not
  // fetched yet at that point, so InitImpl cannot reach them.
  _initialized = true;
  InitImpl();
  _visualStateController = GetComponent<GameTypeButtonVisualsController>();
  if (!_visualStateController) return;
  _visualStateController->Init(Engyn::Ref<GameTypeButtonImpl>(this));
  // The callbacks hold the button weakly and do nothing once it is gone.
  Engyn::WeakRef<GameTypeButtonImpl> self(Engyn::Ref<GameTypeButtonImpl>(this));
  _visualStateController->OnUnlockCompleted.Add([self] {
    if (auto button = self.Lock())
      if (button->OnUnlockCompleted) button->OnUnlockCompleted();
  });
  if (const auto& button = _visualStateController->Button()) {
    // Leaves OnClick as the one listener, so a press acts once.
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

// Does not set the button up: before Init there are no visuals, and only the base class reacts.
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

// Left columns push the toast 132 to the right, right columns 132 to the left; with no known
// position it gets no offset.
Engyn::Vector3 GameTypeButtonImpl::SideToastOffset(std::optional<ButtonHUDPosition> position) {
  if (!position) return {};
  switch (*position) {
    case ButtonHUDPosition::TopLeft:
    case ButtonHUDPosition::BottomLeft:
      return {132.f, 50.f, 0.f};
    case ButtonHUDPosition::TopRight:
    case ButtonHUDPosition::BottomRight:
      return {-132.f, 50.f, 0.f};
  }
  return {};
}

// Any child of the picture counts as a toast, so the picture must have no permanent children.
bool GameTypeButtonImpl::SideToastShowing() const {
  const Engyn::Ref<Engyn::Image> image = Visuals() ? Visuals()->ButtonImage() : Engyn::Ref<Engyn::Image>();
  return image && image->GetTransform().ChildCount() > 0;
}

void GameTypeButtonImpl::ShowSideToast(ToastMessageManager* toasts, const std::string& text, float seconds) {
  const Engyn::Ref<Engyn::Image> image = Visuals() ? Visuals()->ButtonImage() : Engyn::Ref<Engyn::Image>();
  if (!toasts || !image) return;
  std::optional<ButtonHUDPosition> position;
  if (auto column = ButtonContainer())
    if (const auto& hud = column->ButtonHudModel()) position = hud->Position;
  toasts->Init(&image->GetTransform(), text, SideToastOffset(position), true, seconds, true, false);
}
