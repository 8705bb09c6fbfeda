/*
 * Shows a reward as short-lived lines of text and icon, then closes. Init makes one widget per
 * resource from a template, and StartAnimation gives each widget its own sequence, staggered by
 * index. Each finished sequence reports to OnLineDone, and the last one leads to HideSelf. An
 * empty or unknown reward reaches HideSelf as well, so the paths meet in OnDisappeared, where the
 * caller's close action runs.
 */
#include "game/model/ui/RewardInstantPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/store/StoreModel.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

using Lanternfold::GUIControl::UIViewController;

// The store is optional: without it, Init by store id finds no reward and only closes.
void RewardInstantPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RewardInstantPopupController>& d) {
  d.Field(&RewardInstantPopupController::_store, Lanternfold::Dependency::OptionalDependency());
}

Engyn::Ref<RewardInstantPopupController> RewardInstantPopupController::LoadTemplate() {
  return Engyn::Resources::Load<RewardInstantPopupController>(TemplateName);
}

void RewardInstantPopupController::Init(const ResourcePool& reward, std::function<void()> onClose) {
  _onClose = std::move(onClose);
  if (_widgetTemplate) {
    // Lines become siblings of the template, so they share its layout; a template without a parent
    // puts them under the popup itself.
    Engyn::Transform* parent = _widgetTemplate->GetSceneObject().GetTransform().Parent();
    if (!parent) parent = &GetSceneObject().GetTransform();
    for (const auto& [name, amount] : reward.Entries()) {
      Engyn::Ref<RewardPopupResourceWidget> widget = Engyn::Instantiate(_widgetTemplate, parent, false);
      widget->GetSceneObject().SetActive(true);
      widget->Init(QPResourcesUtils::ResourceNameToType(name), name, amount);
      // Starts invisible, because the sequence waits before its first fade and the line would
      // otherwise show during that wait.
      if (widget->Group) widget->Group->SetAlpha(0.f);
      _widgets.push_back(widget);
    }
    // Only the copies are to be seen. They were switched on one by one above, so they do not
    // depend on the template's own active state.
    _widgetTemplate->GetSceneObject().SetActive(false);
  }
  if (!_widgets.empty()) {
    StartAnimation();
  } else {
    auto t = Engyn::tween::DelayedCall(EmptyHideDelay, [this] { HideSelf(); });
    t->SetTarget(this);
    _tweens.push_back(t);
  }
}

// Injection happens here because only this overload reads the store. When a reward is found,
// onClose is handed on to the other overload; otherwise it is kept here so that it still runs
// after hiding.
void RewardInstantPopupController::Init(const std::string& storeId, std::function<void()> onClose) {
  Lanternfold::Dependency::Services::Inject(*this);
  if (_store) {
    auto it = _store->PurchaseRewards.find(storeId);
    if (it != _store->PurchaseRewards.end() && it->second) {
      Init(it->second->Resources(), std::move(onClose));
      return;
    }
  }
  _onClose = std::move(onClose);
  HideSelf();
}

void RewardInstantPopupController::StartAnimation() {
  for (size_t i = 0; i < _widgets.size(); ++i) {
    Engyn::Ref<RewardPopupResourceWidget> widget = _widgets[i];
    auto seq = Engyn::tween::MakeSequence();
    seq->AppendInterval(FirstLineDelay + LineInterval * static_cast<float>(i));
    if (widget->Group) seq->Append(Engyn::tween::Fade(*widget->Group, 1.f, FadeSeconds));
    Engyn::Transform& t = widget->GetSceneObject().GetTransform();
    // The rise ends at a local y equal to the line's own height, or at 0 when the widget has no
    // rect.
    const float height = widget->RectTransform ? widget->RectTransform->GetRect().height : 0.f;
    auto rise = Engyn::tween::To([&t] { return t.LocalPosition().y; },
                                 [&t](const float& y) {
                                   Engyn::Vector3 p = t.LocalPosition();
                                   p.y = y;
                                   t.SetLocalPosition(p);
                                 },
                                 height, RiseSeconds);
    rise->SetTarget(&t);
    rise->SetEase(Engyn::Ease::OutQuart);
    seq->Append(rise);
    if (widget->Group) seq->Append(Engyn::tween::Fade(*widget->Group, 0.f, FadeSeconds));
    // The callback holds its own copy of the reference, so OnLineDone can erase the vector's
    // element without touching its argument.
    seq->AppendCallback([this, widget] { OnLineDone(widget); });
    seq->SetTarget(this);
    _tweens.push_back(seq);
  }
}

void RewardInstantPopupController::OnLineDone(const Engyn::Ref<RewardPopupResourceWidget>& widget) {
  std::erase(_widgets, widget);
  // All widgets are in the list before the first sequence is built, so it runs empty only after
  // the last line.
  if (_widgets.empty()) HideSelf();
}

void RewardInstantPopupController::HideSelf() {
  if (State() == ViewState::Shown) {
    Hide();
  } else {
    _hideWhenShown = true;
  }
}

void RewardInstantPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_hideWhenShown) {
    _hideWhenShown = false;
    Hide();
  }
}

void RewardInstantPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (_onClose) {
    // Moved out and cleared before the call, so the action runs at most once even if it leads back
    // into this popup.
    auto onClose = std::move(_onClose);
    _onClose = nullptr;
    onClose();
  }
}

void RewardInstantPopupController::KillTweens() {
  for (auto& t : _tweens)
    if (t) t->Kill(false);
  _tweens.clear();
}

void RewardInstantPopupController::OnDestroyed() {
  // The sequences and the delayed call capture this, so they are stopped, without being completed,
  // before the popup goes away.
  KillTweens();
  UIViewController::OnDestroyed();
}
