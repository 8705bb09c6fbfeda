/*
 * Keeps one PointerEventData record per finger or mouse button and runs the press, release, move,
 * drag and scroll steps on it. The records stay in m_PointerData between passes, so press target,
 * drag target and click time survive until a later pass needs them. A pass first refreshes a
 * record and raycasts from it, then hands it to the steps, which send their events through Send
 * and SendHierarchy. Handlers run in the middle of a step and may cause ClearSelection to drop the
 * records, so a caller that goes on using one must own it through HoldPointerData.
 */
#include "platform/engyn/events/PointerInputModule.hpp"

#include <charconv>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {
// Presses on the same object closer together than this count as one multi-click.
constexpr float kClickSpan = 0.3f;

// Replaces a reference that tests false with an empty one before the steps compare or store it.
Ref<SceneObject> Live(const Ref<SceneObject>& o) {
  return o ? o : Ref<SceneObject>();
}

// Without a precision argument std::to_chars writes the shortest text that reads back as the same
// float, whatever the locale, so 0.5f becomes 0.5. It adds no terminator, hence the string is
// built from the range.
std::string Text(float f) {
  char b[32];
  auto [end, ec] = std::to_chars(b, b + sizeof b, f);
  return std::string(b, end);
}
std::string Text(Vector2 v) {
  return "(" + Text(v.x) + ", " + Text(v.y) + ")";
}
std::string NameOf(const Ref<SceneObject>& o) {
  return o ? o->Name() : std::string("none");
}
}  // namespace

// ---- mouse state ----

bool PointerInputModule::MouseState::AnyPressesThisFrame() const {
  for (const auto& b : m_TrackedButtons)
    if (b.eventData.PressedThisFrame()) return true;
  return false;
}

bool PointerInputModule::MouseState::AnyReleasesThisFrame() const {
  for (const auto& b : m_TrackedButtons)
    if (b.eventData.ReleasedThisFrame()) return true;
  return false;
}

// The reference points into a vector, so a later call that adds another button can invalidate it.
// Copy the state before running handlers.
PointerInputModule::ButtonState& PointerInputModule::MouseState::GetButtonState(InputButton button) {
  for (auto& b : m_TrackedButtons)
    if (b.button == button) return b;
  m_TrackedButtons.push_back(ButtonState{button, {}});
  return m_TrackedButtons.back();
}

void PointerInputModule::MouseState::SetButtonState(InputButton button, FramePressState state,
                                                    PointerEventData* data) {
  ButtonState& b = GetButtonState(button);
  b.eventData.buttonState = state;
  b.eventData.buttonData = data;
}

// Keeps the tracked buttons but resets each to NotChanged with a null record, because the records
// they pointed to are owned by m_PointerData.
void PointerInputModule::MouseState::Forget() {
  for (auto& b : m_TrackedButtons) b.eventData = {};
}

// ---- records ----

bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
  auto it = m_PointerData.find(id);
  if (it != m_PointerData.end()) {
    data = it->second.get();
    return false;
  }
  if (!create) {
    data = nullptr;
    return false;
  }
  // The map owns the record; the pointer handed out stays valid until the entry is erased, unless
  // someone shares ownership.
  auto made = std::make_shared<PointerEventData>(GetEventSystem());
  made->pointerId = id;
  data = made.get();
  m_PointerData.emplace(id, std::move(made));
  return true;
}

void PointerInputModule::RemovePointerData(const PointerEventData& data) {
  m_PointerData.erase(data.pointerId);
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
  auto it = m_PointerData.find(id);
  return it == m_PointerData.end() ? nullptr : it->second.get();
}

// Shares ownership, so the record outlives its removal from the map. Comparing a held pointer with
// a fresh lookup also tells whether the id still has the same record.
std::shared_ptr<PointerEventData> PointerInputModule::HoldPointerData(int id) const {
  auto it = m_PointerData.find(id);
  return it == m_PointerData.end() ? nullptr : it->second;
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& input, bool& pressed,
                                                               bool& released) {
  PointerEventData* d = nullptr;
  bool created = GetPointerData(input.fingerId, d, true);
  d->Reset();
  // A finger seen for the first time counts as pressed even when its phase is not Began, so each
  // new record starts with a press.
  pressed = created || input.phase == TouchPhase::Began;
  released = input.phase == TouchPhase::Canceled || input.phase == TouchPhase::Ended;
  if (created) d->position = input.position;
  // The old position is read here before the next line overwrites it: moving from (100, 50) to
  // (103, 54) gives a delta of (3, 4), while a press gives zero.
  d->delta = pressed ? Vector2{} : input.position - d->position;
  d->position = input.position;
  d->button = InputButton::Left;
  // The raycast reads the record, so the position must be up to date by now.
  if (EventSystem* es = GetEventSystem()) es->RaycastAll(*d, m_RaycastResultCache);
  d->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();
  return *d;
}

// Copies only what the mouse buttons have in common. Press, drag and click fields are left out so
// that each button keeps its own gesture.
void PointerInputModule::CopyFromTo(const PointerEventData& from, PointerEventData& to) {
  to.position = from.position;
  to.delta = from.delta;
  to.scrollDelta = from.scrollDelta;
  to.pointerCurrentRaycast = from.pointerCurrentRaycast;
  to.pointerEnter = from.pointerEnter;
}

FramePressState PointerInputModule::StateForMouseButton(int buttonId) const {
  const BaseInput& in = GetInput();
  bool down = in.GetMouseButtonDown(buttonId), up = in.GetMouseButtonUp(buttonId);
  // Both edges can fall in one frame; testing this first keeps a quick click from being reported
  // as only a press.
  if (down && up) return FramePressState::PressedAndReleased;
  if (down) return FramePressState::Pressed;
  if (up) return FramePressState::Released;
  return FramePressState::NotChanged;
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData(int) {
  const BaseInput& in = GetInput();
  PointerEventData* left = nullptr;
  bool created = GetPointerData(kMouseLeftId, left, true);
  left->Reset();
  const Vector2 mouse = in.MousePosition();
  // A new record starts at the mouse, so its first delta is zero and not a jump from the default
  // position.
  if (created) left->position = mouse;
  if (CursorLocked()) {
    // A locked cursor points at nothing.
    left->position = {-1.f, -1.f};
    left->delta = {};
  } else {
    left->delta = mouse - left->position;
    left->position = mouse;
  }
  left->scrollDelta = in.MouseScrollDelta();
  left->button = InputButton::Left;
  if (EventSystem* es = GetEventSystem()) es->RaycastAll(*left, m_RaycastResultCache);
  left->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
  m_RaycastResultCache.clear();

  // The right and middle buttons reuse the left record's raycast, so a mouse pass casts once for
  // all three.
  PointerEventData* right = nullptr;
  GetPointerData(kMouseRightId, right, true);
  right->Reset();
  CopyFromTo(*left, *right);
  right->button = InputButton::Right;

  PointerEventData* middle = nullptr;
  GetPointerData(kMouseMiddleId, middle, true);
  middle->Reset();
  CopyFromTo(*left, *middle);
  middle->button = InputButton::Middle;

  // The button states store plain pointers to the records and must be reset when the map is
  // cleared, which ClearSelection does through Forget.
  m_MouseState.SetButtonState(InputButton::Left, StateForMouseButton(0), left);
  m_MouseState.SetButtonState(InputButton::Right, StateForMouseButton(1), right);
  m_MouseState.SetButtonState(InputButton::Middle, StateForMouseButton(2), middle);
  return m_MouseState;
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  PointerEventData* d = GetLastPointerEventData(pointerId);
  // Relies on the enter target left by the last pass and does no new raycast; an unknown id gives
  // false.
  return d && d->pointerEnter;
}

std::string PointerInputModule::ToString() const {
  std::string out = "<b>Pointer Input Module of type: </b>" + GetType().Name() + "\n";
  for (const auto& [id, d] : m_PointerData) {
    out += "<B>Pointer:</b> " + std::to_string(id) + "\n";
    out += "Position: " + Text(d->position) + " Delta: " + Text(d->delta) +
           " Press: " + NameOf(d->PointerPress()) + " Enter: " + NameOf(d->pointerEnter) +
           " Drag: " + NameOf(d->pointerDrag) + " Dragging: " + (d->dragging ? "True" : "False") + "\n";
  }
  return out;
}

// ---- steps ----

bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
  if (!useDragThreshold) return true;
  // Compares squares to avoid a square root. With a threshold of 10, a move of (6, 8) gives 36 +
  // 64 = 100, which reaches 100 and starts the drag.
  return (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

void PointerInputModule::ProcessMove(PointerEventData& pointerEvent) {
  Ref<SceneObject> target =
      CursorLocked() ? Ref<SceneObject>() : Live(pointerEvent.pointerCurrentRaycast.gameObject);
  HandlePointerExitAndEnter(pointerEvent, target.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& pointerEvent) {
  if (!pointerEvent.IsPointerMoving() || CursorLocked() || !pointerEvent.pointerDrag) return;
  // Asked once, so the events sent below agree on whether the mirror object gets them.
  const bool mirror = MirrorsDrag();
  if (!pointerEvent.dragging) {
    EventSystem* es = GetEventSystem();
    float threshold = es ? static_cast<float>(es->PixelDragThreshold()) : 0.f;
    if (!ShouldStartDrag(pointerEvent.pressPosition, pointerEvent.position, threshold,
                         pointerEvent.useDragThreshold))
      return;
    Send<IBeginDragHandler>(pointerEvent.pointerDrag, pointerEvent, &EventExecutor::beginDragHandler, mirror);
    pointerEvent.dragging = true;
  }
  // A begin-drag handler may have ended it all.
  if (!pointerEvent.dragging) return;
  // When another object takes the drag, such as a scrolling parent of a pressed button, the
  // pressed one gets its pointer-up now and can no longer be clicked by this gesture.
  if (!(pointerEvent.PointerPress() == pointerEvent.pointerDrag)) {
    Send<IPointerUpHandler>(pointerEvent.PointerPress(), pointerEvent, &EventExecutor::pointerUpHandler,
                            mirror);
    pointerEvent.eligibleForClick = false;
    pointerEvent.SetPointerPress(nullptr);
    pointerEvent.rawPointerPress = nullptr;
  }
  Send<IDragHandler>(pointerEvent.pointerDrag, pointerEvent, &EventExecutor::dragHandler, mirror);
}

void PointerInputModule::ProcessPointerPress(PointerEventData& d, bool isTouch) {
  const EventExecutor& exec = Executor();
  Ref<SceneObject> current = Live(d.pointerCurrentRaycast.gameObject);
  d.eligibleForClick = true;
  d.delta = {};
  d.dragging = false;
  d.useDragThreshold = true;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;

  // Runs before pointer-down, so a selection made by a down handler is not cleared again by this
  // press.
  DeselectIfSelectionChanged(current.Get(), d);

  // A finger has no hover before it lands, so the enter events go out ahead of pointer-down.
  if (isTouch && !(d.pointerEnter == current)) {
    HandlePointerExitAndEnter(d, current.Get());
    d.pointerEnter = current;
  }

  Ref<SceneObject> pressed =
      SendHierarchy<IPointerDownHandler>(current, d, &EventExecutor::pointerDownHandler);
  // An object with a click handler but no down handler still becomes the press target; otherwise
  // the release could not match it.
  if (!pressed) pressed = exec.GetEventHandler<IPointerClickHandler>(current);

  const float t = Time::unscaledTime();
  if (pressed == d.LastPress()) {
    // Must read clickTime before it is overwritten below. Presses on one object at 1.0, 1.2 and
    // 1.6 seconds count 1, 2 and 1, since the last gap of 0.4 is not under 0.3. Unscaled time
    // keeps this independent of the game's time scale.
    d.clickCount = t - d.clickTime < kClickSpan ? d.clickCount + 1 : 1;
  } else {
    d.clickCount = 1;
  }
  d.SetPointerPress(pressed);
  d.rawPointerPress = current;
  d.clickTime = t;

  // The drag target is chosen at the press, so ProcessDrag keeps sending to it when the pointer
  // moves over other objects.
  d.pointerDrag = exec.GetEventHandler<IDragHandler>(current);
  if (d.pointerDrag)
    Send<IInitializePotentialDragHandler>(d.pointerDrag, d, &EventExecutor::initializePotentialDrag);
}

void PointerInputModule::ProcessPointerRelease(PointerEventData& d, bool isTouch) {
  const EventExecutor& exec = Executor();
  Ref<SceneObject> current = Live(d.pointerCurrentRaycast.gameObject);

  Send<IPointerUpHandler>(d.PointerPress(), d, &EventExecutor::pointerUpHandler);

  Ref<SceneObject> clickHandler = exec.GetEventHandler<IPointerClickHandler>(current);
  // A click needs the release to resolve to the press target. Pressing one child of a button and
  // releasing over another still clicks, as both lead to the same click handler.
  if (d.PointerPress() == clickHandler && d.eligibleForClick) {
    Send<IPointerClickHandler>(d.PointerPress(), d, &EventExecutor::pointerClickHandler);
  } else if (d.pointerDrag && d.dragging) {
    // The drop goes to what lies under the pointer, not to the dragged object, and precedes the
    // end-drag event.
    SendHierarchy<IDropHandler>(current, d, &EventExecutor::dropHandler);
  }

  d.eligibleForClick = false;
  d.SetPointerPress(nullptr);
  d.rawPointerPress = nullptr;

  // The dragging flag and drag target are cleared only after this event, so the handler can still
  // read them.
  if (d.pointerDrag && d.dragging) Send<IEndDragHandler>(d.pointerDrag, d, &EventExecutor::endDragHandler);
  d.dragging = false;
  d.pointerDrag = nullptr;

  // A lifted finger hovers over nothing, so its hover state ends here. A mouse stays, and is only
  // moved on to the object now under it.
  if (isTouch) {
    SendHierarchy<IPointerExitHandler>(d.pointerEnter, d, &EventExecutor::pointerExitHandler);
    d.pointerEnter = nullptr;
    d.hovered.clear();
  } else if (!(current == d.pointerEnter)) {
    HandlePointerExitAndEnter(d, nullptr);
    HandlePointerExitAndEnter(d, current.Get());
  }
}

void PointerInputModule::ProcessScroll(PointerEventData& d) {
  if (Mathf::Approximately(d.scrollDelta.SqrMagnitude(), 0.f)) return;
  Ref<SceneObject> handler =
      Executor().GetEventHandler<IScrollHandler>(Live(d.pointerCurrentRaycast.gameObject));
  // SendHierarchy also serves the mirror object, so that one gets the scroll even when no handler
  // is under the pointer.
  SendHierarchy<IScrollHandler>(handler, d, &EventExecutor::scrollHandler);
}

void PointerInputModule::ClearSelection() {
  // Exit events need the records, so they go out before the map is cleared.
  for (auto& [id, d] : m_PointerData) HandlePointerExitAndEnter(*d, nullptr);
  m_PointerData.clear();
  m_MouseState.Forget();
  if (EventSystem* es = GetEventSystem()) es->SetSelectedObject(nullptr, &GetBaseEventData());
}

void PointerInputModule::DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent) {
  EventSystem* es = GetEventSystem();
  if (!es) return;
  Ref<SceneObject> selectHandler = Executor().GetEventHandler<ISelectHandler>(currentOverGo);
  // Only clears; selecting is left to handlers. A press inside the selected object resolves to
  // that object and keeps it, while a press on empty space resolves to nothing and deselects.
  if (!(selectHandler == es->CurrentSelectedObject())) es->SetSelectedObject(nullptr, &pointerEvent);
}

}  // namespace Engyn
