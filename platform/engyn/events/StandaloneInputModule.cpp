/*
 * Runs one input pass per Process call: an update event and navigation for the selected object,
 * then touches, or the mouse if there are none. A used event stops the navigation steps after it
 * but not the pointer part. UpdateModule samples the mouse position that ShouldActivateModule
 * compares, and ActivateModule resets both samples. The pointer part feeds the inherited steps and
 * rechecks its records after handlers have run, since DeactivateModule clears them.
 */
#include "platform/engyn/events/StandaloneInputModule.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {
// Given to GetAxisEventData; when that yields MoveDirection::None, no move event is sent.
constexpr float kMoveDeadZone = 0.6f;
}

bool StandaloneInputModule::ShouldIgnoreEventsOnNoFocus() const {
  return App::Current().Platform() == RuntimePlatform::LinuxPlayer;
}

bool StandaloneInputModule::Unfocused() const {
  EventSystem* es = GetEventSystem();
  // Without an event system the module counts as focused, and on platforms other than LinuxPlayer
  // lost focus changes nothing.
  return es && !es->IsFocused() && ShouldIgnoreEventsOnNoFocus();
}

void StandaloneInputModule::UpdateModule() {
  if (Unfocused()) return;
  m_LastMousePosition = m_MousePosition;
  m_MousePosition = GetInput().MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() const {
  return m_ForceModuleActive || GetInput().MousePresent() || GetInput().TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() const {
  if (!Super::ShouldActivateModule()) return false;
  const BaseInput& in = GetInput();
  bool should = m_ForceModuleActive;
  should |= in.GetButtonDown(m_SubmitButton);
  should |= in.GetButtonDown(m_CancelButton);
  should |= !Mathf::Approximately(in.GetAxisRaw(m_HorizontalAxis), 0.f);
  should |= !Mathf::Approximately(in.GetAxisRaw(m_VerticalAxis), 0.f);
  // Any difference between the last two samples counts as mouse movement, with no tolerance.
  should |= (m_MousePosition - m_LastMousePosition).SqrMagnitude() > 0.f;
  should |= in.GetMouseButtonDown(0);
  should |= in.TouchCount() > 0;
  return should;
}

void StandaloneInputModule::ActivateModule() {
  if (Unfocused()) return;
  Super::ActivateModule();
  m_MousePosition = GetInput().MousePosition();
  // Equal samples keep movement made before activation from counting as new.
  m_LastMousePosition = m_MousePosition;
  EventSystem* es = GetEventSystem();
  if (!es) return;
  Ref<SceneObject> toSelect = es->CurrentSelectedObject();
  // An existing selection wins; the event system's first object is only the fallback.
  if (!toSelect) toSelect = es->FirstSelectedObject();
  es->SetSelectedObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
  Super::DeactivateModule();
  ClearSelection();
}

void StandaloneInputModule::Process() {
  if (Unfocused()) return;
  EventSystem* es = GetEventSystem();
  bool used = SendUpdateEventToSelectedObject();
  if (es && es->SendNavigationEvents()) {
    if (!used) used = SendMoveEventToSelectedObject();
    if (!used) SendSubmitEventToSelectedObject();
  }
  // Touches go first, and the mouse is read only when the touch count is zero.
  if (!ProcessTouchEvents() && GetInput().MousePresent()) ProcessMouseEvent(0);
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedObject()) return false;
  BaseEventData& data = GetBaseEventData();
  Send<IUpdateSelectedHandler>(es->CurrentSelectedObject(), data, &EventExecutor::updateSelectedHandler);
  return data.Used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
  const BaseInput& in = GetInput();
  Vector2 move{in.GetAxisRaw(m_HorizontalAxis), in.GetAxisRaw(m_VerticalAxis)};
  // A fresh press lifts a partly risen axis to full strength: 0.2 becomes 1 and -0.2 becomes -1,
  // while 0 stays 0. Held axes keep their raw value.
  if (in.GetButtonDown(m_HorizontalAxis)) {
    if (move.x < 0) move.x = -1.f;
    if (move.x > 0) move.x = 1.f;
  }
  if (in.GetButtonDown(m_VerticalAxis)) {
    if (move.y < 0) move.y = -1.f;
    if (move.y > 0) move.y = 1.f;
  }
  return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
  const float t = Time::unscaledTime();
  Vector2 move = GetRawMoveVector();
  if (Mathf::Approximately(move.x, 0.f) && Mathf::Approximately(move.y, 0.f)) {
    // Letting go of the axes ends the run, so the next hold starts with the long delay again.
    m_ConsecutiveMoveCount = 0;
    return false;
  }
  const BaseInput& in = GetInput();
  bool axisPressed = in.GetButtonDown(m_HorizontalAxis) || in.GetButtonDown(m_VerticalAxis);
  bool similarDir = Vector2::Dot(move, m_LastMoveVector) > 0;
  // A new button press skips the waiting. With the defaults, a hold that begins at 0 s repeats
  // just after 0.5 s, since the count is 1, and from then on about every 1 / 10 = 0.1 s.
  if (!axisPressed) {
    if (similarDir && m_ConsecutiveMoveCount == 1) {
      if (!(t > m_PrevActionTime + m_RepeatDelay)) return false;
    } else if (!(t > m_PrevActionTime + 1.f / m_InputActionsPerSecond)) {
      return false;
    }
  }
  AxisEventData& axis = GetAxisEventData(move.x, move.y, kMoveDeadZone);
  if (axis.moveDir != MoveDirection::None) {
    EventSystem* es = GetEventSystem();
    Send<IMoveHandler>(es ? es->CurrentSelectedObject() : Ref<SceneObject>(), axis,
                       &EventExecutor::moveHandler);
    // Turning to another direction restarts the count at 1, so the long delay applies before that
    // direction repeats.
    if (!similarDir) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = t;
    // Time and direction are stored only for moves really sent; passes that return early leave the
    // timers alone.
    m_LastMoveVector = move;
  } else {
    m_ConsecutiveMoveCount = 0;
  }
  return axis.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
  EventSystem* es = GetEventSystem();
  if (!es || !es->CurrentSelectedObject()) return false;
  // Submit and cancel share this event object, so the result is true if either handler used it.
  BaseEventData& data = GetBaseEventData();
  const BaseInput& in = GetInput();
  if (in.GetButtonDown(m_SubmitButton))
    Send<ISubmitHandler>(es->CurrentSelectedObject(), data, &EventExecutor::submitHandler);
  if (in.GetButtonDown(m_CancelButton))
    Send<ICancelHandler>(es->CurrentSelectedObject(), data, &EventExecutor::cancelHandler);
  return data.Used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
  const BaseInput& in = GetInput();
  const int count = in.TouchCount();
  for (int i = 0; i < count; ++i) {
    Touch touch = in.GetTouch(i);
    // Indirect touches get no record, yet they still count in the return value and so keep the
    // mouse from being processed.
    if (touch.type == TouchType::Indirect) continue;
    bool pressed = false, released = false;
    PointerEventData& d = GetTouchPointerEventData(touch, pressed, released);
    // Keeps d alive while handlers run. If they dropped the record, the lookup below no longer
    // matches and the move and drag steps are skipped.
    std::shared_ptr<PointerEventData> hold = HoldPointerData(touch.fingerId);
    ProcessTouchPress(d, pressed, released);
    if (released) {
      RemovePointerData(d);
    } else if (HoldPointerData(touch.fingerId) == hold) {
      ProcessMove(d);
      ProcessDrag(d);
    }
  }
  return count > 0;
}

// Both flags can be set in one pass, for a new finger that has already ended; the press then runs
// first, so the release has a target.
void StandaloneInputModule::ProcessTouchPress(PointerEventData& d, bool pressed, bool released) {
  if (pressed) ProcessPointerPress(d, true);
  if (released) ProcessPointerRelease(d, true);
}

void StandaloneInputModule::ProcessMousePress(MouseButtonEventData& data) {
  if (!data.buttonData) return;
  if (data.PressedThisFrame()) ProcessPointerPress(*data.buttonData, false);
  if (data.ReleasedThisFrame()) ProcessPointerRelease(*data.buttonData, false);
}

void StandaloneInputModule::ProcessMouseEvent(int id) {
  MouseState& mouse = GetMousePointerEventData(id);
  // Copies: a handler may add a tracked button and move the list.
  MouseButtonEventData left = mouse.GetButtonState(InputButton::Left).eventData;
  MouseButtonEventData right = mouse.GetButtonState(InputButton::Right).eventData;
  MouseButtonEventData middle = mouse.GetButtonState(InputButton::Middle).eventData;
  m_CurrentFocusedGameObject = left.buttonData->pointerCurrentRaycast.gameObject;
  // The copied button states hold plain pointers; these three references keep them valid if a
  // handler clears the map.
  std::shared_ptr<PointerEventData> holdLeft = HoldPointerData(kMouseLeftId),
                                    holdRight = HoldPointerData(kMouseRightId),
                                    holdMiddle = HoldPointerData(kMouseMiddleId);

  ProcessMousePress(left);
  // A handler may have switched the module off, which drops the records.
  if (!GetLastPointerEventData(kMouseLeftId)) return;
  // Hover is tracked on the left record only; the other two receive its enter target by copy in
  // the next pass.
  ProcessMove(*left.buttonData);
  ProcessDrag(*left.buttonData);
  ProcessMousePress(right);
  if (!GetLastPointerEventData(kMouseRightId)) return;
  ProcessDrag(*right.buttonData);
  ProcessMousePress(middle);
  if (!GetLastPointerEventData(kMouseMiddleId)) return;
  ProcessDrag(*middle.buttonData);
  // Scrolling comes last and needs just the left record, whose delta and raycast stand for the
  // whole mouse.
  ProcessScroll(*left.buttonData);
}

}  // namespace Engyn
