#pragma once
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::WAMP {

// The marker every request object implements; Dispose drops its completion handler.
class WAMPRequest : public Engyn::IDisposable {};

}  // namespace Lanternfold::WAMP
