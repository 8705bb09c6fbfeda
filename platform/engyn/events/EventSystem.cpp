/*
 * Runs UI input: it keeps enabled event systems and raycasters in the engine's registry, sends
 * deselect and select, and chooses the input module that processes a frame. Update does its module
 * work just for the first live system in the registry: it ticks the modules, settles the current
 * one, then lets it process. RaycastAll collects hits from the registered raycasters and sorts
 * them by one chain of keys. Members of the event records and the executor are defined here as
 * well.
 */
#include "platform/engyn/events/EventSystem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/events/BaseInputModule.hpp"
#include "platform/engyn/events/BaseRaycaster.hpp"
#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/events/EventsRegistry.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace detail {
EventsRegistry& EventsRegistry::Current() {
  return Engine::Current().Module<EventsRegistry>();
}
}  // namespace detail

// ---- records ----

bool RaycastResult::IsValid() const {
  // Both handles are tested, so a hit stops being valid once its raycaster or its object is
  // destroyed.
  return module && gameObject;
}

BaseEventData::BaseEventData(EventSystem* eventSystem) {
  if (eventSystem) _eventSystem = Ref<EventSystem>(eventSystem);
}

BaseInputModule* BaseEventData::CurrentInputModule() const {
  EventSystem* es = GetEventSystem();
  return es ? es->CurrentInputModule() : nullptr;
}

Ref<SceneObject> BaseEventData::SelectedObject() const {
  EventSystem* es = GetEventSystem();
  return es ? es->CurrentSelectedObject() : Ref<SceneObject>();
}

// Passes this record along, so the deselect and select handlers receive it instead of the system's
// shared one.
void BaseEventData::SetSelectedObject(const Ref<SceneObject>& object) {
  if (EventSystem* es = GetEventSystem()) es->SetSelectedObject(object, this);
}

void PointerEventData::SetPointerPress(const Ref<SceneObject>& object) {
  // Setting the same object again must not touch _lastPress, or the press before it would be lost.
  // Truth is compared besides the pointer, so a handle gone dead does not equal a live one.
  if (_pointerPress.Get() == object.Get() && static_cast<bool>(_pointerPress) == static_cast<bool>(object))
    return;
  _lastPress = _pointerPress;
  _pointerPress = object;
}

Camera* PointerEventData::EnterEventCamera() const {
  return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
  return pointerPressRaycast.module ? pointerPressRaycast.module->EventCamera() : nullptr;
}

// ---- the event system ----

EventSystem* EventSystem::Current() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  auto& systems = e->Module<detail::EventsRegistry>().systems;
  // Dead handles are skipped, so the answer is the first live entry, not simply the front one.
  for (const auto& s : systems)
    if (s) return s.Get();
  return nullptr;
}

void EventSystem::SetCurrent(EventSystem* system) {
  auto& systems = detail::EventsRegistry::Current().systems;
  auto it = std::find_if(systems.begin(), systems.end(),
                         [&](const Ref<EventSystem>& s) { return s.Get() == system; });
  if (it == systems.end()) {
    if (system) Debug::LogWarning("Only an enabled event system can be made current.");
    return;
  }
  // Moves the entry to the front and keeps the others in order: [A, B, C] with C chosen becomes
  // [C, A, B].
  std::rotate(systems.begin(), it, it + 1);
}

void EventSystem::OnEnable() {
  // Added at the back, so a newly enabled system does not displace the current one.
  detail::EventsRegistry::Current().systems.emplace_back(this);
  _hasFocus = App::Current().IsFocused();
  UpdateModules();
}

void EventSystem::OnDisable() {
  // Done before the registry entry goes, so DeactivateModule still finds this system registered.
  if (_currentModule) {
    _currentModule->DeactivateModule();
    _currentModule = nullptr;
  }
  std::erase_if(detail::EventsRegistry::Current().systems,
                [this](const Ref<EventSystem>& s) { return s.Get() == this; });
}

void EventSystem::OnApplicationFocus(bool focused) {
  _hasFocus = focused;
}

void EventSystem::UpdateModules() {
  _modules.clear();
  GetSceneObject().GetComponents(_modules);
  std::erase_if(_modules, [](const Ref<BaseInputModule>& m) { return !m->IsActiveAndEnabled(); });
}

// Made on first need and shared by later selections, so a handler that keeps the reference sees it
// reset and reused.
BaseEventData& EventSystem::SelectionEventData() {
  if (!_selectionData) _selectionData = std::make_shared<BaseEventData>(this);
  _selectionData->Reset();
  return *_selectionData;
}

void EventSystem::SetSelectedObject(const Ref<SceneObject>& selected, BaseEventData* pointer) {
  if (_selecting) {
    Debug::LogWarning("Attempting to select " + (selected ? selected->Name() : std::string("none")) +
                      " while already selecting an object.");
    return;
  }
  bool same = _currentSelected ? (selected && selected.Get() == _currentSelected.Get()) : !selected;
  if (same) return;
  // Set before any handler runs, so a nested call ends at the warning above. Execute logs handler
  // exceptions rather than passing them on, so the flag is cleared afterwards.
  _selecting = true;
  BaseEventData& data = pointer ? *pointer : SelectionEventData();
  const EventExecutor& exec = EventExecutor::Plain();
  Ref<SceneObject> old = _currentSelected;
  // Deselect goes out while the old object is still the selection, and select once the new one is.
  exec.Execute<IDeselectHandler>(old, data, &EventExecutor::deselectHandler);
  _currentSelected = selected;
  exec.Execute<ISelectHandler>(selected, data, &EventExecutor::selectHandler);
  _selecting = false;
}

void EventSystem::TickModules() {
  // Modules call UpdateModules when enabled or disabled, which rebuilds _modules; walking a copy
  // keeps this loop valid. Update picks from the same copy and then clears it.
  _modulesWalk.assign(_modules.begin(), _modules.end());
  for (const auto& m : _modulesWalk)
    if (m) m->UpdateModule();
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
  // A dead handle does not count as current, even if its pointer equals the requested module's.
  if (_currentModule.Get() == module && (_currentModule || !module)) return;
  if (_currentModule) _currentModule->DeactivateModule();
  // Stored before activation, so code run by ActivateModule already sees the new module as
  // current.
  _currentModule = module ? Ref<BaseInputModule>(module) : Ref<BaseInputModule>();
  if (module) module->ActivateModule();
}

void EventSystem::Update() {
  // A destroyed selection reads as none already; its handle goes too, so its memory can.
  if (!_currentSelected && !_currentSelected.IsPlainNull()) _currentSelected.Reset();
  if (Current() != this) return;
  TickModules();

  // The current module may have been switched off by a module's update.
  if (_currentModule && !_currentModule->IsActiveAndEnabled()) ChangeEventModule(nullptr);

  bool changed = false;
  // The first usable module that asks wins, even over a current one later in the list: with [A,
  // B], B current and both asking, A takes over and first processes in the next frame.
  for (const auto& m : _modulesWalk) {
    if (m && m->IsActiveAndEnabled() && m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (_currentModule.Get() != m.Get() || !_currentModule) {
        ChangeEventModule(m.Get());
        changed = true;
      }
      break;
    }
  }
  // With no current module and none asking, the first supported one is taken without consulting
  // ShouldActivateModule.
  if (!_currentModule) {
    for (const auto& m : _modulesWalk) {
      if (m && m->IsActiveAndEnabled() && m->IsModuleSupported()) {
        ChangeEventModule(m.Get());
        changed = true;
        break;
      }
    }
  }
  _modulesWalk.clear();
  if (!changed && _currentModule) _currentModule->Process();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) {
  raycastResults.clear();
  const auto& all = detail::EventsRegistry::Current().raycasters;
  // Enabling or disabling a raycaster edits the registry, so the walk uses a copy.
  _raycastersWalk.assign(all.begin(), all.end());
  for (const auto& r : _raycastersWalk) {
    if (!r || !r->IsActiveAndEnabled()) continue;
    // A throwing raycaster does not stop the others; hits it added before throwing stay in the
    // results.
    try {
      r->Raycast(eventData, raycastResults);
    } catch (...) {
      Debug::LogException(std::current_exception());
    }
  }
  _raycastersWalk.clear();
  // The raycaster keys are asked once per raycaster, not twice per comparison.
  _moduleKeys.clear();
  // Returns the keys by value: adding the right side's keys may reallocate _moduleKeys, which
  // would leave a reference to the left side's dangling.
  auto keysOf = [this](const RaycastResult& r) {
    if (!r.module) return ModuleKeysOf(r);
    for (const ModuleKeys& k : _moduleKeys)
      if (k.module == r.module.Get()) return k;
    return _moduleKeys.emplace_back(ModuleKeysOf(r));
  };
  std::sort(raycastResults.begin(), raycastResults.end(),
            [&](const RaycastResult& lhs, const RaycastResult& rhs) {
              return CompareResults(keysOf(lhs), lhs, keysOf(rhs), rhs);
            });
}

namespace {
// -1: a first, 1: b first, 0: tie. Higher first; NaN last.
int HigherFirst(float a, float b) {
  // Two NaNs tie and one NaN loses to any number; bare comparisons would make NaN tie with
  // everything and break the ordering std::sort needs.
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
  return a > b ? -1 : (a < b ? 1 : 0);
}
int LowerFirst(float a, float b) {
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na || nb) return na == nb ? 0 : (na ? 1 : -1);
  return a < b ? -1 : (a > b ? 1 : 0);
}
int HigherFirst(int a, int b) {
  return a > b ? -1 : (a < b ? 1 : 0);
}
}  // namespace

EventSystem::ModuleKeys EventSystem::ModuleKeysOf(const RaycastResult& r) {
  BaseRaycaster* m = r.module.Get();
  // Without a live raycaster the hit sorts ahead of cameras of finite depth, as overlays do, but
  // its lowest priorities put it behind overlays with higher ones.
  if (!r.module) return {m, std::numeric_limits<float>::infinity(), INT_MIN, INT_MIN};
  Camera* c = m->EventCamera();
  // Overlays draw over every camera.
  return {m, c ? c->Depth() : std::numeric_limits<float>::infinity(), m->SortOrderPriority(),
          m->RenderOrderPriority()};
}

bool EventSystem::CompareResults(const ModuleKeys& lk, const RaycastResult& lhs, const ModuleKeys& rk,
                                 const RaycastResult& rhs) {
  // One key after the other, each a strict order, so std::sort gets a strict weak ordering.
  if (int c = HigherFirst(lk.cameraDepth, rk.cameraDepth)) return c < 0;
  if (int c = HigherFirst(lk.sortOrderPriority, rk.sortOrderPriority)) return c < 0;
  if (int c = HigherFirst(lk.renderOrderPriority, rk.renderOrderPriority)) return c < 0;
  if (int c = HigherFirst(lhs.sortingLayer, rhs.sortingLayer)) return c < 0;
  if (int c = HigherFirst(lhs.sortingOrder, rhs.sortingOrder)) return c < 0;
  // Depth is the place in the frame's draw list, so it compares across raycasters too.
  if (int c = HigherFirst(lhs.depth, rhs.depth)) return c < 0;
  if (int c = LowerFirst(lhs.distance, rhs.distance)) return c < 0;
  // Full ties return false both ways, as std::sort requires of equivalent elements.
  return LowerFirst(lhs.index, rhs.index) < 0;
}

// Reads the raycaster keys afresh on each call; RaycastAll caches them, but both use
// CompareResults and so agree on order.
bool EventSystem::RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs) {
  return CompareResults(ModuleKeysOf(lhs), lhs, ModuleKeysOf(rhs), rhs);
}

// ---- raycasters ----

const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::All() {
  // The registry's own vector: a caller that may enable or disable raycasters while walking it
  // should copy it first.
  return detail::EventsRegistry::Current().raycasters;
}

void BaseRaycaster::OnEnable() {
  detail::EventsRegistry::Current().raycasters.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
  std::erase_if(detail::EventsRegistry::Current().raycasters,
                [this](const Ref<BaseRaycaster>& r) { return r.Get() == this; });
}

// ---- executor ----

const EventExecutor& EventExecutor::Plain() {
  static constexpr EventExecutor plain;
  return plain;
}

void EventExecutor::GetEventChain(SceneObject* root, std::vector<Ref<SceneObject>>& chain) {
  chain.clear();
  if (!root || root->IsDestroyed()) return;
  // The whole path is recorded before ExecuteHierarchy delivers anything, so a handler that
  // reparents an object does not change the route.
  for (Transform* t = &root->GetTransform(); t; t = t->Parent()) chain.emplace_back(&t->GetSceneObject());
}

}  // namespace Engyn

namespace Engyn {
EventSystem* BaseEventData::GetEventSystem() const {
  // The temporary handle from Lock() is gone on return, so use the pointer at once and do not
  // store it.
  return _eventSystem.Lock().Get();
}
}  // namespace Engyn
