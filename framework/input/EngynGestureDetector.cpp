#include "framework/input/EngynGestureDetector.hpp"

#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/Input.hpp"

namespace Lanternfold::GestureDetector {

using Engyn::Input;
using Engyn::Vector2;

void EngynGestureDetector::Awake() {
  Input::SetMultiTouchEnabled(true);
}

void EngynGestureDetector::Update() {
  if (_onPinch.Empty()) return;
  if (Input::TouchCount() == 2) {
    const Vector2 p0 = Input::GetTouch(0).position, p1 = Input::GetTouch(1).position;
    if (!_isPinching) {
      _isPinching = true;
      _onPinchStart.Raise(p0, p1);
    }
    _onPinch.Raise(p0, p1);
  } else if (_isPinching) {
    _isPinching = false;
    _onPinchEnd.Raise();
  }
}

void EngynGestureDetector::SimulatePinchWithMouse() {
  const float axis = Input::GetAxisRaw("Mouse ScrollWheel");
  if (!(std::fabs(axis) > Engyn::Mathf::Epsilon)) return;
  const Vector2 m = Input::MousePosition();
  const Vector2 a = m - Vector2{1.f, 1.f}, b = m + Vector2{1.f, 1.f};
  _onPinchStart.Raise(a, b);
  _onPinch.Raise(a, b + Vector2{1.f, 1.f} * axis);
  _onPinchEnd.Raise();
}

}  // namespace Lanternfold::GestureDetector
