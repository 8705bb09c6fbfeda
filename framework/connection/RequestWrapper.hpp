#pragma once
#include <cstdint>
#include <memory>

#include "framework/connection/WAMPRequest.hpp"

namespace Lanternfold::Connection {

enum class RequestType : int32_t { Unknown = 0, Publish = 1, Call = 2 };

// A queued call or publication, waiting for a session that can carry it.
struct RequestWrapper {
  RequestType Type = RequestType::Unknown;
  std::shared_ptr<WAMP::WAMPRequest> Request;
};

}  // namespace Lanternfold::Connection
