#pragma once
#include <cstdint>

namespace Lanternfold::WAMP {

// The codes of the errors the connection and its roles hand to completion handlers.
class ErrorCodes {
 public:
  static constexpr int32_t NoSession = 1001;
  static constexpr int32_t JoinInProgress = 1002;
  static constexpr int32_t LeaveInProgress = 1003;
  static constexpr int32_t SessionAborted = 1004;
  static constexpr int32_t CallError = 1005;
  static constexpr int32_t PublishError = 1006;
  static constexpr int32_t SubscribeError = 1007;
  static constexpr int32_t UnsubscribeError = 1008;
  static constexpr int32_t ConnectionClosed = 1009;
  // The connection manager's queue was full: the oldest waiting request was dropped.
  static constexpr int32_t QueueFull = 1010;
};

}  // namespace Lanternfold::WAMP
