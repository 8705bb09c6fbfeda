#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;
class SceneObject;

// One hit of a raycast, as the event system sorts it.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<BaseRaycaster> module;  // the raycaster that found it
  float distance = 0.f;
  float index = 0.f;  // place in its raycaster's results
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool IsValid() const;
  void Clear() { *this = RaycastResult{}; }
};

// The record every UI event carries.
class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;

  bool Used() const { return _used; }
  void Use() { _used = true; }
  virtual void Reset() { _used = false; }

  // The event system's current module; none without an event system.
  BaseInputModule* CurrentInputModule() const;
  // Goes to the event system.
  Ref<SceneObject> SelectedObject() const;
  void SetSelectedObject(const Ref<SceneObject>& object);
  EventSystem* GetEventSystem() const;

 private:
  WeakRef<EventSystem> _eventSystem;
  bool _used = false;
};

enum class InputButton : uint8_t { Left = 0, Right = 1, Middle = 2 };
enum class FramePressState : uint8_t { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

// The record of one pointer (a finger or a mouse button).
class PointerEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;

  int pointerId = -1;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  InputButton button = InputButton::Left;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<SceneObject> pointerEnter;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.f;
  // The objects the pointer is over, from the entered one up to the top.
  std::vector<Ref<SceneObject>> hovered;

  const Ref<SceneObject>& PointerPress() const { return _pointerPress; }
  // A different object moves the current one to LastPress.
  void SetPointerPress(const Ref<SceneObject>& object);
  // Held weakly: the last press outlives its object's use (a screen left through its button).
  Ref<SceneObject> LastPress() const { return _lastPress.Lock(); }

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.f; }
  // The cameras of the raycasters behind the current and the press hit; none for overlays.
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;

 private:
  Ref<SceneObject> _pointerPress;
  WeakRef<SceneObject> _lastPress;
};

enum class MoveDirection : uint8_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// A navigation step.
class AxisEventData : public BaseEventData {
 public:
  using BaseEventData::BaseEventData;
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace Engyn
