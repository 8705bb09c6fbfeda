#pragma once
#include <optional>

#include "game/model/ButtonHudModel.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class ButtonContainerController;

// The base of every title-screen side button: what its column asks of it (news, whether it
// shows, its appearance and the list's moves) and the background its configuration names.
class BaseMainButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(BaseMainButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("buttonImage", buttonImage);
  }

  // The button has news (the column's badge).
  virtual bool HasNotification() = 0;
  // The button is shown (counts for the list's size and the expand button).
  virtual bool IsDisplaying() = 0;
  // Its screen appeared: state and visibility refreshed.
  virtual void OnAppeared() = 0;
  virtual void OnContainerExpanded() {}
  virtual void OnContainerStartExpanding() {}
  virtual void ToggleButtonList(bool /*isExpand*/) {}
  virtual void OnButtonStateChange() {}

  // Keeps both; a configured background is loaded into `buttonImage` (without spinner).
  void SetButtonData(std::optional<MainScreenButtonModel> model,
                     Engyn::Ref<ButtonContainerController> container);
  // The action the button runs when its badge may have changed.
  void SetBadgeChange(Engyn::Action<> onBadgeChange) { _onBadgeChange = std::move(onBadgeChange); }

  const std::optional<MainScreenButtonModel>& ButtonModel() const { return _buttonModel; }
  Engyn::Ref<ButtonContainerController> ButtonContainer() const;

 protected:
  void BadgeChanged() {
    if (_onBadgeChange) _onBadgeChange();
  }

  Engyn::Ref<Engyn::Image> buttonImage;

 private:
  std::optional<MainScreenButtonModel> _buttonModel;
  // Its column holds the button: a strong handle back would keep both alive past their destroy.
  Engyn::WeakRef<ButtonContainerController> _buttonContainerController;
  Engyn::Action<> _onBadgeChange;
};
