#pragma once
#include <functional>

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The reward popups' collect: the button shrinks away with an in-out sine, then `done` runs; at
// once when the button is missing or hidden. `done` runs however the shrink ends (the button may
// go with its popup), so it must check that its popup is still there.
void ShrinkCollectButton(const Engyn::Ref<Engyn::Button>& button, float duration, std::function<void()> done);
