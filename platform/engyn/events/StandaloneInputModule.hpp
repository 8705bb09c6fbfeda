/*
 * Declares the module that adds navigation of the selected object to the inherited pointer steps
 * and decides when it should become active. Its settings can be reached through setters and
 * through Fields, while the members after them are state carried from one pass to the next. That
 * state times repeated moves, detects mouse movement and remembers what the mouse was over.
 */
#pragma once
#include <string>

#include "platform/engyn/events/PointerInputModule.hpp"

namespace Engyn {

// The standard module: touches, then the mouse when no finger is down, the wheel, and
// navigation (move, submit, cancel) for the selected object from named axes and buttons.
class StandaloneInputModule : public PointerInputModule {
  ENGYN_TYPE(StandaloneInputModule, (PointerInputModule))
 public:
  enum class InputMode { Mouse = 0, Buttons = 1 };

  template <class V>
  void Fields(V& v) {
    // Visits the base class's fields first, then the settings under their member names. Timers and
    // mouse samples are not visited.
    Super::Fields(v);
    v("m_HorizontalAxis", m_HorizontalAxis);
    v("m_VerticalAxis", m_VerticalAxis);
    v("m_SubmitButton", m_SubmitButton);
    v("m_CancelButton", m_CancelButton);
    v("m_InputActionsPerSecond", m_InputActionsPerSecond);
    v("m_RepeatDelay", m_RepeatDelay);
    v("m_ForceModuleActive", m_ForceModuleActive);
  }

  const std::string& HorizontalAxis() const { return m_HorizontalAxis; }
  void SetHorizontalAxis(std::string v) { m_HorizontalAxis = std::move(v); }
  const std::string& VerticalAxis() const { return m_VerticalAxis; }
  void SetVerticalAxis(std::string v) { m_VerticalAxis = std::move(v); }
  const std::string& SubmitButton() const { return m_SubmitButton; }
  void SetSubmitButton(std::string v) { m_SubmitButton = std::move(v); }
  const std::string& CancelButton() const { return m_CancelButton; }
  void SetCancelButton(std::string v) { m_CancelButton = std::move(v); }
  float InputActionsPerSecond() const { return m_InputActionsPerSecond; }
  void SetInputActionsPerSecond(float v) { m_InputActionsPerSecond = v; }
  float RepeatDelay() const { return m_RepeatDelay; }
  void SetRepeatDelay(float v) { m_RepeatDelay = v; }
  bool ForceModuleActive() const { return m_ForceModuleActive; }
  void SetForceModuleActive(bool v) { m_ForceModuleActive = v; }
  // Kept for older callers.
  InputMode inputMode() const { return InputMode::Mouse; }
  // Another name for ForceModuleActive: both pairs read and write the same flag.
  bool AllowActivationOnMobileDevice() const { return m_ForceModuleActive; }
  void SetAllowActivationOnMobileDevice(bool v) { m_ForceModuleActive = v; }
  bool ForceAutoSelect() const { return false; }
  // The object under the mouse in the last mouse pass.
  SceneObject* GetCurrentFocusedGameObject() const { return m_CurrentFocusedGameObject.Get(); }

  void UpdateModule() override;
  bool IsModuleSupported() const override;
  bool ShouldActivateModule() const override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  // Desktop families process nothing while the app has no focus.
  bool ShouldIgnoreEventsOnNoFocus() const;
  // True if a handler used the event, which makes Process skip move, submit and cancel for this
  // pass.
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  Vector2 GetRawMoveVector() const;
  bool ProcessTouchEvents();
  void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  void ProcessMouseEvent() { ProcessMouseEvent(0); }
  void ProcessMouseEvent(int id);
  void ProcessMousePress(MouseButtonEventData& data);

 private:
  bool Unfocused() const;

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  // Repeats per second while an axis is held; the wait is 1 divided by this, so 10 gives 0.1 s.
  float m_InputActionsPerSecond = 10.f;
  // Seconds before the first repeat in the same direction; it replaces the shorter wait once,
  // after the first move.
  float m_RepeatDelay = 0.5f;
  // When set, the module reports itself as supported even with no mouse or touch, and asks for
  // activation without any input.
  bool m_ForceModuleActive = false;

  // Unscaled time of the last move sent.
  float m_PrevActionTime = 0.f;
  Vector2 m_LastMoveVector;
  // Moves sent in a row in a similar direction; exactly 1 selects the long repeat delay.
  int m_ConsecutiveMoveCount = 0;
  Vector2 m_LastMousePosition;
  Vector2 m_MousePosition;
  // Written by mouse passes only, so it keeps its value during touch input.
  Ref<SceneObject> m_CurrentFocusedGameObject;
};

}  // namespace Engyn
