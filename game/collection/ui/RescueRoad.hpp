#pragma once
#include <functional>
#include <utility>

#include "platform/engyn/anim/Tween.hpp"

// The rescue popups' go-on runs once the popup has left the stack, on the next frame: it pushes
// or pops screens, which must not find the leaving popup still on top.
inline void GoOnAfterLeaving(std::function<void()> goOn) {
  if (goOn) Engyn::tween::DelayedCall(0.f, std::move(goOn));
}
