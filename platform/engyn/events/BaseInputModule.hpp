#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/Input.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

class EventExecutor;
class EventSystem;

// What an input module reads: the running engine's Input unless a module is given another.
class BaseInput {
 public:
  virtual ~BaseInput() = default;
  virtual int TouchCount() const { return Input::TouchCount(); }
  virtual Touch GetTouch(int index) const { return Input::GetTouch(index); }
  virtual bool TouchSupported() const { return Input::TouchSupported(); }
  virtual bool MousePresent() const { return Input::MousePresent(); }
  virtual Vector2 MousePosition() const { return Input::MousePosition(); }
  virtual Vector2 MouseScrollDelta() const { return Input::MouseScrollDelta(); }
  virtual bool GetMouseButton(int b) const { return Input::GetMouseButton(b); }
  virtual bool GetMouseButtonDown(int b) const { return Input::GetMouseButtonDown(b); }
  virtual bool GetMouseButtonUp(int b) const { return Input::GetMouseButtonUp(b); }
  virtual bool GetButtonDown(std::string_view name) const { return Input::GetButtonDown(name); }
  virtual float GetAxisRaw(std::string_view name) const { return Input::GetAxisRaw(name); }
  virtual CursorLockMode LockState() const { return Input::LockState(); }
};

// The base of input modules, which live on an event system's object and turn input into
// events. The event system calls UpdateModule on every module each frame, and Process on its
// current one.
class BaseInputModule : public Behaviour {
  ENGYN_TYPE(BaseInputModule, (Behaviour))
 public:
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() const { return true; }
  // Active and enabled by default.
  virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual void Process() = 0;
  virtual bool IsPointerOverGameObject(int pointerId) const { return false; }

  BaseInput& GetInput() const { return _inputOverride ? *_inputOverride : DefaultInput(); }
  const std::shared_ptr<BaseInput>& InputOverride() const { return _inputOverride; }
  void SetInputOverride(std::shared_ptr<BaseInput> input) { _inputOverride = std::move(input); }
  // The event system on its object (none when there is none).
  EventSystem* GetEventSystem() const;

  // The first result with an object, or an empty one.
  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // None below the dead zone, else the stronger axis.
  static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
  // The nearest object that is `a` or an ancestor of it and also `b` or an ancestor of it.
  static SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b);

 protected:
  BaseInputModule() = default;
  void OnEnable() override;
  void OnDisable() override;

  // Pointer exit up the old chain to the common ancestor, then pointer enter down the new one
  // to `newEnterTarget`; toward none, exit to every hovered object. Records the entered object
  // and the hovered list.
  void HandlePointerExitAndEnter(PointerEventData& currentPointerData, SceneObject* newEnterTarget);
  // What events go through, the enter and exit updates too.
  virtual const EventExecutor& Executor() const;
  AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
  BaseEventData& GetBaseEventData();

 private:
  static BaseInput& DefaultInput();
  std::shared_ptr<BaseInput> _inputOverride;
  WeakRef<EventSystem> _eventSystem;
  std::unique_ptr<AxisEventData> _axisEventData;
  std::unique_ptr<BaseEventData> _baseEventData;
};

}  // namespace Engyn
