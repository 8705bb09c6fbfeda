#pragma once
#include "platform/engyn/core/SynchronizedEvent.hpp"

namespace Lanternfold::Utils {

// The engine's thread-safe event, under the name the framework uses.
template <class... Args>
using SynchronizedEvent = Engyn::SynchronizedEvent<Args...>;

}  // namespace Lanternfold::Utils
