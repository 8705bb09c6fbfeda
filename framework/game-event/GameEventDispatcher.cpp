/*
 * Routes events through a map from run-time type to an ordered list of listeners. Raise looks up
 * the event's type and calls a snapshot of that list; Register appends to it, and the Unregister
 * forms take entries out and drop a list once it is empty. Calls by name first turn the name into
 * a type, and an events group goes through that path asset by asset.
 */
#include "framework/game-event/GameEventDispatcher.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Log.hpp"
#include "framework/game-event/GameEventAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GameEvent {

namespace {
const Engyn::TypeInfo* FindEventType(std::string_view eventName) {
  return Engyn::TypeRegistry::Find(eventName);
}

// The listener's own share of an asset (assets are engine objects, owned by the engine).
std::shared_ptr<IGameEventListener> AsListener(const Engyn::Ref<GameEventAsset>& asset) {
  if (asset.IsPlainNull()) return nullptr;
  // Shares the asset's owner but points at its listener base. Pointers made by separate calls for
  // one asset compare equal, which is how RegisterGroup can later remove what it added.
  return std::shared_ptr<IGameEventListener>(asset.Owner(), asset.Get());
}
}  // namespace

void GameEventDispatcher::Raise(std::shared_ptr<IGameEvent> ev) {
  if (!ev) return;
  GameEventData data(std::move(ev));
  auto found = _listeners.find(data.Type());
  if (found == _listeners.end()) return;
  // The copy also shares ownership, so a listener unregistered during the raise stays alive and is
  // still called this time.
  const ListenerList snapshot = found->second;
  for (const auto& listener : snapshot) {
    try {
      listener->OnEvent(data);
    } catch (const std::exception& e) {
      if (_crashReporter) _crashReporter->ReportHandledException(e);
    } catch (...) {
      if (_crashReporter)
        _crashReporter->ReportHandledException(
            Engyn::Exception("Unknown exception in a game event listener"));
    }
  }
}

void GameEventDispatcher::Register(const Engyn::TypeInfo& type,
                                   std::shared_ptr<IGameEventListener> listener) {
  if (!listener) return;
  // Duplicates are kept: a listener registered twice for a type is called twice per event.
  _listeners[&type].push_back(std::move(listener));
}

void GameEventDispatcher::Register(std::string_view eventName, std::shared_ptr<IGameEventListener> listener) {
  if (const Engyn::TypeInfo* type = FindEventType(eventName)) {
    Register(*type, std::move(listener));
  } else {
    Base::Log::e("Could not register event '" + std::string(eventName) + "'");
  }
}

void GameEventDispatcher::Unregister(const Engyn::TypeInfo& type,
                                     const std::shared_ptr<IGameEventListener>& listener) {
  auto found = _listeners.find(&type);
  if (found == _listeners.end()) return;
  auto& list = found->second;
  auto it = std::find(list.begin(), list.end(), listener);
  // Takes out the first occurrence only, so two registrations need two calls.
  if (it != list.end()) list.erase(it);
  if (list.empty()) _listeners.erase(found);
}

void GameEventDispatcher::Unregister(std::string_view eventName,
                                     const std::shared_ptr<IGameEventListener>& listener) {
  if (const Engyn::TypeInfo* type = FindEventType(eventName)) Unregister(*type, listener);
}

void GameEventDispatcher::Unregister(const std::shared_ptr<IGameEventListener>& listener) {
  for (auto it = _listeners.begin(); it != _listeners.end();) {
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), listener);
    if (pos != list.end()) list.erase(pos);
    // Erasing invalidates the iterator, so the loop advances here, with the one erase returns, and
    // not in its header.
    it = list.empty() ? _listeners.erase(it) : std::next(it);
  }
}

void GameEventDispatcher::SetEventsGroup(std::shared_ptr<IGameEventsGroup> group) {
  if (group == _eventsGroup) return;
  if (_eventsGroup) RegisterGroup(*_eventsGroup, false);
  _eventsGroup = std::move(group);
  if (_eventsGroup) RegisterGroup(*_eventsGroup, true);
}

void GameEventDispatcher::RegisterGroup(const IGameEventsGroup& group, bool add) {
  for (const auto& asset : group.Events()) {
    if (!asset) continue;
    // Removal looks the type up by the name the asset has at that time, so EventName must stay
    // unchanged while the group is set.
    if (add)
      Register(asset->EventName, AsListener(asset));
    else
      Unregister(asset->EventName, AsListener(asset));
  }
}

std::vector<std::shared_ptr<IGameEventListener>> GameEventDispatcher::ListenersOf(
    const Engyn::TypeInfo& type) const {
  auto found = _listeners.find(&type);
  return found == _listeners.end() ? ListenerList{} : found->second;
}

}  // namespace Lanternfold::GameEvent
