/*
 * Passes pointer events that arrive at the module's own object on to the receivers registered for
 * that kind of event. The handlers hand the event to Forward, which walks the kind's receiver list
 * in registration order, skips receivers whose ignore tag matches the object under the pointer,
 * and selects and calls the others. The drag handlers also track which pointer ids are dragging,
 * and the focus flag holds back scrolling alone.
 */
#include "framework/input/LFStandaloneInputModule.hpp"

#include <algorithm>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::EventSystems {

using Engyn::EventExecutor;
using Engyn::EventTriggerType;

void LFStandaloneInputModule::RegisterEventReceiver(EventTriggerType eventTriggerType,
                                                    const Engyn::Ref<Engyn::SceneObject>& sender,
                                                    const std::string& ignoreTag) {
  // The first registration of a kind creates its list, and the list stays in the map even when its
  // last receiver leaves.
  Receivers& receivers = _registeredEvents[eventTriggerType];
  // Just the object is compared, so registering it again for the same kind with a different tag
  // throws too, and the first tag stays in force.
  for (const auto& r : receivers)
    if (r.first == sender) throw Engyn::ArgumentError("An item with the same key has already been added.");
  receivers.emplace_back(sender, ignoreTag);
}

void LFStandaloneInputModule::UnRegisterEventReceiver(EventTriggerType eventTriggerType,
                                                      const Engyn::Ref<Engyn::SceneObject>& sender) {
  // Looked up with find, because operator[] would create an empty list for a kind that nobody
  // registered.
  auto it = _registeredEvents.find(eventTriggerType);
  if (it == _registeredEvents.end()) return;
  auto& v = it->second;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& r) { return r.first.Get() == sender.Get(); }),
          v.end());
}

// The pointer leads to the live list in the map, so later registrations of that kind show through
// it. Entries of a std::map do not move, so adding other kinds leaves it valid.
const LFStandaloneInputModule::Receivers* LFStandaloneInputModule::GetRegisteredEventHandler(
    EventTriggerType eventTriggerType) const {
  auto it = _registeredEvents.find(eventTriggerType);
  return it == _registeredEvents.end() ? nullptr : &it->second;
}

// The sender here is the object under the pointer, not the receiver. An empty tag lets everything
// through, while "NoForward" turns the event away over an object tagged "NoForward".
bool LFStandaloneInputModule::ValidateEventHandler(const Engyn::SceneObject& sender, const std::string& tag) {
  return tag.empty() || !sender.CompareTag(tag);
}

template <class T>
void LFStandaloneInputModule::Forward(EventTriggerType kind, Engyn::PointerEventData& eventData,
                                      Engyn::EventFunction<T> function) {
  // By index and re-found each time: a receiver may register or unregister while it runs.
  for (size_t i = 0;; ++i) {
    // Read again on each turn, since a handler gets the same event data and may change it. With
    // nothing under the pointer no receiver is called.
    Engyn::Ref<Engyn::SceneObject> over = eventData.pointerCurrentRaycast.gameObject;
    if (!over) return;
    auto it = _registeredEvents.find(kind);
    if (it == _registeredEvents.end() || i >= it->second.size()) return;
    // Copied out of the list, whose storage may be reallocated when the handler registers another
    // receiver.
    Engyn::Ref<Engyn::SceneObject> receiver = it->second[i].first;
    if (!ValidateEventHandler(*over, it->second[i].second)) continue;
    // Selected before the call, so that the receiver finds itself selected while it handles the
    // event.
    eventData.SetSelectedObject(receiver);
    EventExecutor::Plain().Execute<T>(receiver, eventData, function);
  }
}

void LFStandaloneInputModule::OnBeginDrag(Engyn::PointerEventData& d) {
  _pointerIds.push_back(d.pointerId);
  Forward<Engyn::IBeginDragHandler>(EventTriggerType::BeginDrag, d, &EventExecutor::beginDragHandler);
}
void LFStandaloneInputModule::OnDrag(Engyn::PointerEventData& d) {
  Forward<Engyn::IDragHandler>(EventTriggerType::Drag, d, &EventExecutor::dragHandler);
}
void LFStandaloneInputModule::OnEndDrag(Engyn::PointerEventData& d) {
  // A pointer id that is not in the list is ignored. The id goes before the event is forwarded, so
  // receivers of the end of a drag no longer find it in PointerIds, while receivers of the
  // beginning already do.
  auto it = std::find(_pointerIds.begin(), _pointerIds.end(), d.pointerId);
  if (it != _pointerIds.end()) _pointerIds.erase(it);
  Forward<Engyn::IEndDragHandler>(EventTriggerType::EndDrag, d, &EventExecutor::endDragHandler);
}
void LFStandaloneInputModule::OnScroll(Engyn::PointerEventData& d) {
  if (!_hasFocus) return;
  Forward<Engyn::IScrollHandler>(EventTriggerType::Scroll, d, &EventExecutor::scrollHandler);
}
void LFStandaloneInputModule::OnPointerEnter(Engyn::PointerEventData& d) {
  Forward<Engyn::IPointerEnterHandler>(EventTriggerType::PointerEnter, d,
                                       &EventExecutor::pointerEnterHandler);
}
void LFStandaloneInputModule::OnPointerExit(Engyn::PointerEventData& d) {
  Forward<Engyn::IPointerExitHandler>(EventTriggerType::PointerExit, d, &EventExecutor::pointerExitHandler);
}
void LFStandaloneInputModule::OnPointerDown(Engyn::PointerEventData& d) {
  Forward<Engyn::IPointerDownHandler>(EventTriggerType::PointerDown, d, &EventExecutor::pointerDownHandler);
}
void LFStandaloneInputModule::OnPointerUp(Engyn::PointerEventData& d) {
  Forward<Engyn::IPointerUpHandler>(EventTriggerType::PointerUp, d, &EventExecutor::pointerUpHandler);
}
void LFStandaloneInputModule::OnPointerClick(Engyn::PointerEventData& d) {
  Forward<Engyn::IPointerClickHandler>(EventTriggerType::PointerClick, d,
                                       &EventExecutor::pointerClickHandler);
}

void LFStandaloneInputModule::OnApplicationFocus(bool focused) {
  Super::OnApplicationFocus(focused);
  _hasFocus = focused;
}

#ifndef NDEBUG
// Casts through all raycasters at the mouse position and joins the hits in result order with " -
// ". The text is empty without a current event system and also when nothing is hit.
std::string LFStandaloneInputModule::DebugShowObjectIsHit() {
  Engyn::EventSystem* es = Engyn::EventSystem::Current();
  if (!es) return {};
  Engyn::PointerEventData data(es);
  data.position = GetInput().MousePosition();
  std::vector<Engyn::RaycastResult> results;
  es->RaycastAll(data, results);
  std::string text;
  for (const auto& r : results) {
    if (!text.empty()) text += " - ";
    text += r.gameObject ? r.gameObject->ToString() : std::string("null");
  }
  return text;
}
#endif

}  // namespace Lanternfold::EventSystems
