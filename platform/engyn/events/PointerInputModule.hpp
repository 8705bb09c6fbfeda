#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/events/BaseInputModule.hpp"
#include "platform/engyn/events/EventExecutor.hpp"

namespace Engyn {

// The base of modules that turn touches and the mouse into pointer events: one record per
// pointer, the mouse buttons' frame states, and the press, release, move and drag steps.
//
// Four hooks let other modules reuse the steps: the executor events go through, a mirror object
// that gets every event of the press, release, scroll and navigation steps again right after
// its target, whether the drag step is mirrored too, and the scroll step (ProcessScroll).
class PointerInputModule : public BaseInputModule {
  ENGYN_TYPE(PointerInputModule, (BaseInputModule))
 public:
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;
  static constexpr int kFakeTouchesId = -4;

  class MouseButtonEventData {
   public:
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr;
    bool PressedThisFrame() const {
      return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
      return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
  };
  struct ButtonState {
    InputButton button = InputButton::Left;
    MouseButtonEventData eventData;
  };
  class MouseState {
   public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    // Made on the first request.
    ButtonState& GetButtonState(InputButton button);
    void SetButtonState(InputButton button, FramePressState state, PointerEventData* data);
    void Forget();

   private:
    std::vector<ButtonState> m_TrackedButtons;
  };

  bool IsPointerOverGameObject(int pointerId) const override;
  std::string ToString() const override;

 protected:
  PointerInputModule() = default;

  // True only when the record was made by this call.
  bool GetPointerData(int id, PointerEventData*& data, bool create);
  void RemovePointerData(const PointerEventData& data);
  PointerEventData& GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
  MouseState& GetMousePointerEventData(int id = 0);
  // Never makes one.
  PointerEventData* GetLastPointerEventData(int id) const;
  std::shared_ptr<PointerEventData> HoldPointerData(int id) const;
  static void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  FramePressState StateForMouseButton(int buttonId) const;

  virtual void ProcessMove(PointerEventData& pointerEvent);
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);

  // The press and release steps, shared by touches and mouse buttons.
  void ProcessPointerPress(PointerEventData& pointerEvent, bool isTouch);
  void ProcessPointerRelease(PointerEventData& pointerEvent, bool isTouch);
  // Scroll on the left mouse record; the default scrolls in every pass with a non-zero delta.
  virtual void ProcessScroll(PointerEventData& pointerEvent);

  void ClearSelection();
  void DeselectIfSelectionChanged(SceneObject* currentOverGo, BaseEventData& pointerEvent);

  // ---- hooks ----
  const EventExecutor& Executor() const override { return EventExecutor::Plain(); }
  // The object that sees every event a second time; none by default.
  virtual SceneObject* MirrorTarget() const { return nullptr; }
  virtual bool MirrorsDrag() const { return false; }

  // Executes on `target`, then on the mirror object.
  template <class T>
  bool Send(SceneObject* target, BaseEventData& data, EventFunction<T> function, bool mirror = true) {
    bool handled = Executor().Execute<T>(target, data, function);
    if (mirror) Mirror<T>(data, function);
    return handled;
  }
  template <class T>
  bool Send(const Ref<SceneObject>& target, BaseEventData& data, EventFunction<T> function,
            bool mirror = true) {
    return Send<T>(target ? target.Get() : nullptr, data, function, mirror);
  }
  template <class T>
  Ref<SceneObject> SendHierarchy(const Ref<SceneObject>& root, BaseEventData& data,
                                 EventFunction<T> function) {
    Ref<SceneObject> handled = Executor().ExecuteHierarchy<T>(root, data, function);
    Mirror<T>(data, function);
    return handled;
  }
  template <class T>
  void Mirror(BaseEventData& data, EventFunction<T> function) {
    if (SceneObject* m = MirrorTarget()) Executor().Execute<T>(m, data, function);
  }

  bool CursorLocked() const { return GetInput().LockState() == CursorLockMode::Locked; }

  // Shared so a step can keep its record while a handler clears them all.
  std::map<int, std::shared_ptr<PointerEventData>> m_PointerData;
  MouseState m_MouseState;
  std::vector<RaycastResult> m_RaycastResultCache;
};

}  // namespace Engyn
