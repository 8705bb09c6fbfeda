/*
 * Shared machinery for input modules: it keeps the event system told of modules coming and going,
 * and turns a change of hovered object into exit and enter events. OnEnable finds the event system
 * on the same object and stores it weakly; the event records made later are bound to it. Handlers
 * run in the middle of the hover update, so the objects to notify are collected before the first
 * one is called.
 */
#include "platform/engyn/events/BaseInputModule.hpp"

#include <cmath>

#include "platform/engyn/events/EventExecutor.hpp"
#include "platform/engyn/events/EventSystem.hpp"

namespace Engyn {

BaseInput& BaseInputModule::DefaultInput() {
  // One reader is shared by the modules that have no override, and is made on first use.
  static BaseInput input;
  return input;
}

const EventExecutor& BaseInputModule::Executor() const {
  return EventExecutor::Plain();
}

void BaseInputModule::OnEnable() {
  Ref<EventSystem> es = GetComponent<EventSystem>();
  // Stored before UpdateModules, so that the module already knows its event system when the update
  // runs.
  _eventSystem = es;
  if (es) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
  // The event system may be gone before its module, and then there is nobody to tell.
  if (Ref<EventSystem> es = _eventSystem.Lock()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  for (const RaycastResult& r : candidates)
    if (r.gameObject) return r;
  return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
  // Compares squares to avoid a root: with a dead zone of 0.6, (0.3, 0.5) gives 0.34 against 0.36
  // and is None.
  if (!(x * x + y * y >= deadZone * deadZone)) return MoveDirection::None;  // NaN counts as none
  // A tie goes to the vertical axis, so (0.5, 0.5) is Up.
  if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

SceneObject* BaseInputModule::FindCommonRoot(SceneObject* a, SceneObject* b) {
  if (!a || !b || a->IsDestroyed() || b->IsDestroyed()) return nullptr;
  // Climbs from a on the outside, so the first match is the nearest. If one object is an ancestor
  // of the other, that ancestor is the answer; separate trees give null.
  for (Transform* ta = &a->GetTransform(); ta; ta = ta->Parent())
    for (Transform* tb = &b->GetTransform(); tb; tb = tb->Parent())
      if (ta == tb) return &ta->GetSceneObject();
  return nullptr;
}

// With A over B over C and A over D over E, going from C to E exits C then B, and enters D then E.
// A contains both and hears nothing.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
  const EventExecutor& exec = Executor();
  if (newEnterTarget && newEnterTarget->IsDestroyed()) newEnterTarget = nullptr;
  Ref<SceneObject> target = newEnterTarget ? Ref<SceneObject>(newEnterTarget) : Ref<SceneObject>();

  // Toward none (or from none): exit everything hovered.
  if (!target || !data.pointerEnter) {
    detail::PooledList<Ref<SceneObject>> exits;
    // The swap empties data.hovered before any handler runs, so a handler that changes it through
    // data cannot disturb this loop.
    exits->swap(data.hovered);
    for (const auto& h : *exits)
      exec.Execute<IPointerExitHandler>(h, data, &EventExecutor::pointerExitHandler);
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  // Staying on the same object raises nothing, so this can be called repeatedly.
  if (data.pointerEnter && data.pointerEnter.Get() == target.Get()) return;

  // A null result means no shared ancestor, and both chains below then run up to their roots.
  SceneObject* common = FindCommonRoot(data.pointerEnter.Get(), target.Get());
  // Both chains are taken before any handler runs: handlers may move or destroy objects.
  detail::PooledList<Ref<SceneObject>> exits, enters;
  if (data.pointerEnter) {
    for (Transform* t = &data.pointerEnter->GetTransform(); t; t = t->Parent()) {
      if (common && &common->GetTransform() == t) break;
      exits->emplace_back(&t->GetSceneObject());
    }
  }
  for (Transform* t = &target->GetTransform(); t; t = t->Parent()) {
    if (common && &common->GetTransform() == t) break;
    enters->emplace_back(&t->GetSceneObject());
  }

  for (const auto& o : *exits) {
    exec.Execute<IPointerExitHandler>(o, data, &EventExecutor::pointerExitHandler);
    // Removed one by one, since the common ancestor and those above it stay hovered.
    std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == o.Get(); });
  }
  // Set between the two passes: exit handlers still see the old object here, enter handlers see
  // the new one.
  data.pointerEnter = target;
  // Enter goes from below the common ancestor down to the new target.
  for (auto it = enters->rbegin(); it != enters->rend(); ++it) {
    exec.Execute<IPointerEnterHandler>(*it, data, &EventExecutor::pointerEnterHandler);
    data.hovered.push_back(*it);
  }
}

// Each call returns the same record, so the values of the previous call are overwritten.
AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
  if (!_axisEventData) _axisEventData = std::make_unique<AxisEventData>(GetEventSystem());
  // Reset only clears the used flag, so both move fields have to be written every time.
  _axisEventData->Reset();
  _axisEventData->moveVector = {x, y};
  _axisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
  return *_axisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
  if (!_baseEventData) _baseEventData = std::make_unique<BaseEventData>(GetEventSystem());
  _baseEventData->Reset();
  return *_baseEventData;
}

}  // namespace Engyn

namespace Engyn {
// OnDisable does not clear the reference, so a disabled module can still answer while its event
// system lives.
EventSystem* BaseInputModule::GetEventSystem() const {
  return _eventSystem.Lock().Get();
}
}  // namespace Engyn
