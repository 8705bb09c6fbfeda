#pragma once
#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/login/ErrorType.hpp"
#include "framework/login/ILoginGenericData.hpp"
#include "framework/login/LoginErrorsManager.hpp"
#include "framework/login/NewGameDataStreamEvent.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Login {

// Opens the player's session with the back end.
class ILoginService : public ILoginEndpoint, public ILoginGenericData {
 public:
  virtual NewGameDataStreamEvent& NewGameDataStream() = 0;
  // Raised for every login error, before the Login callback hears of it.
  virtual LoginErrorEvent& ErrorEvent() = 0;
  // Logs the player in (locally when no back end is configured). On failure raises ErrorEvent, then
  // calls `cbk` with the error; on success calls `cbk` with none, and Data is then readable.
  virtual void Login(Base::ErrorDelegate cbk) = 0;
};

}  // namespace Lanternfold::Login
