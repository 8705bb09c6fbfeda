/*
 * Keeps at most one pooled tooltip open. Opening closes the current one at once, spawns the
 * template and starts its view. Hiding lets go of the object right away, and the view's own
 * callback later gives it back to the pool.
 */
#include "framework/gui/UITooltipController.hpp"

#include <utility>

#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

Engyn::Ref<Engyn::RectTransform> UITooltipController::RT() {
  if (!_rt) _rt = GetComponent<Engyn::RectTransform>();
  return _rt;
}

Engyn::Ref<Engyn::SceneObject> UITooltipController::CreateTooltip(
    const Engyn::Ref<Engyn::SceneObject>& prefab) {
  return Pooling::EngynObjectPool::Spawn(prefab);
}

Engyn::Ref<LFTooltipViewController> UITooltipController::ShowTooltip(
    const Engyn::Ref<Engyn::SceneObject>& prefab, const Engyn::Ref<Engyn::RectTransform>& triggerTransform,
    LFTooltipViewController::SpikePosition spikePosition, const Engyn::Vector3& offset, float timeToClose,
    const std::shared_ptr<BaseTooltipData>& data) {
  HideTooltip(true);
  // The field can be filled again here if something run by the hide opened another tooltip; that
  // one stays.
  if (!prefab || _currentTooltipGo) return {};
  _currentTooltipGo = CreateTooltip(prefab);
  if (!_currentTooltipGo) return {};
  Engyn::Ref<LFTooltipViewController> view = _currentTooltipGo->GetComponent<LFTooltipViewController>();
  if (!view) {
    // Nothing opens: the object goes back rather than staying on screen as the "current" tooltip.
    Pooling::EngynObjectPool::Recycle(std::exchange(_currentTooltipGo, {}));
    return {};
  }
  // A pooled view may still carry subscriptions from an earlier use.
  view->HideTimedCallback.Clear();
  view->HideTimedCallback += Engyn::Action<>::Bind(this, &UITooltipController::HideTooltipTimed);
  view->Init(RT(), triggerTransform, spikePosition, offset, timeToClose, data);
  view->Show();
  return view;
}

void UITooltipController::HideTooltip(bool immediate) {
  if (!_currentTooltipGo) return;
  // Cleared before the view is told to hide, so a nested call finds no current tooltip; the
  // callback's capture carries the object on to its recycling.
  Engyn::Ref<Engyn::SceneObject> go = std::exchange(_currentTooltipGo, {});
  Engyn::Ref<LFTooltipViewController> view = go->GetComponent<LFTooltipViewController>();
  if (!view) return;
  view->DestroyOnHideCallback.Clear();
  view->DestroyOnHideCallback += Engyn::Action<>::Keyed(this, "recycle", [go] {
    if (go) Pooling::EngynObjectPool::Recycle(go);
  });
  if (immediate)
    view->HideImmediate(false);
  else
    view->Hide();
}

}  // namespace Lanternfold::GUIControl
