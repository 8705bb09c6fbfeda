/*
 * Copies the template, connects the view's accept callback to this popup's listeners, and sets the
 * close button before showing the view.
 */
#include "framework/gui/UserAgreementPopup.hpp"

#include <utility>

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::Login {

void UserAgreementPopup::Show(bool isPopupSkippable) {
  if (!ViewPrefab) return;
  Engyn::Ref<Engyn::SceneObject> made = Engyn::Instantiate(ViewPrefab);
  if (!made) return;
  Engyn::Ref<BaseUserAgreementViewController> view = made->GetComponent<BaseUserAgreementViewController>();
  if (!view) {
    Engyn::Destroy(made);
    return;
  }
  // Weak, so a view does not keep the popup alive; an accept after the popup is gone is answered
  // with false.
  std::weak_ptr<UserAgreementPopup> weak = weak_from_this();
  view->AcceptUserAgreementCallback = [weak](int age, std::function<void(bool)> callback) {
    auto self = weak.lock();
    if (!self) {
      if (callback) callback(false);
      return;
    }
    self->_accept.Raise(age, std::move(callback));
  };
  view->SetSkippable(isPopupSkippable);
  view->Show();
  _view = view;
}

}  // namespace Lanternfold::Login
