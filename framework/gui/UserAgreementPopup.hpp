#pragma once
#include <memory>

#include "framework/gui/BaseUserAgreementViewController.hpp"
#include "framework/gui/IUserAgreementPopup.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::Login {

// Makes the agreement's view from its template and shows it as an overlay; a template without
// the view's controller shows nothing.
class UserAgreementPopup : public Engyn::Object,
                           public IUserAgreementPopup,
                           public std::enable_shared_from_this<UserAgreementPopup> {
 public:
  Engyn::Ref<Engyn::SceneObject> ViewPrefab;

  void Show(bool isPopupSkippable) override;
  void AddAcceptUserAgreementCallback(const AcceptListener& listener) override { _accept += listener; }
  void RemoveAcceptUserAgreementCallback(const AcceptListener& listener) override { _accept -= listener; }

  // The view shown last; none once it is gone.
  const Engyn::Ref<BaseUserAgreementViewController>& View() const { return _view; }

 private:
  Engyn::Event<int, std::function<void(bool)>> _accept;
  Engyn::Ref<BaseUserAgreementViewController> _view;
};

}  // namespace Lanternfold::Login
