/*
 * Shows or hides its own scene object by connectivity: Start finds the watcher, subscribes and
 * applies the present status, after which the subscription drives the same handler. A tap goes to
 * the watcher, and OnDestroy ends the subscription.
 */
#include "framework/gui/HUDSyncIndicator.hpp"

#include "framework/dependency/Services.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::UIComponents {

using Connectivity::ConnectivityStatus;

void HUDSyncIndicator::Start() {
  try {
    _watcher = Dependency::Services::Resolve<Connectivity::IConnectivityWatcher>();
  } catch (const Engyn::InvalidOperationError&) {
    _watcher = nullptr;  // no services at all: as without a watcher
  }
  if (!_watcher) {
    GetSceneObject().SetActive(false);
    return;
  }
  // The callback holds only a weak reference, so a status that arrives after the indicator has
  // gone is dropped.
  Engyn::WeakRef<HUDSyncIndicator> self(Engyn::Ref<HUDSyncIndicator>(this));
  _change = _watcher->ConnectivityChange().Subscribe([self](ConnectivityStatus status) {
    if (Engyn::Ref<HUDSyncIndicator> indicator = self.Lock()) indicator->OnConnectivityChange(status);
  });
  // Applies the present status at once, without waiting for a change.
  OnConnectivityChange(_watcher->Connectivity());
}

void HUDSyncIndicator::OnConnectivityChange(ConnectivityStatus status) {
  GetSceneObject().SetActive(status != ConnectivityStatus::Connected);
}

void HUDSyncIndicator::OnPointerUp(Engyn::PointerEventData&) {
  if (_watcher) _watcher->Reconnect();
}

void HUDSyncIndicator::OnDestroy() {
  _change.Reset();
}

}  // namespace Lanternfold::UIComponents
