#pragma once

namespace Engyn {

enum class WebRequestResult {
  InProgress,
  Success,
  ConnectionError,      // no answer: refused, unreachable, time-out, TLS or certificate failure, abort
  ProtocolError,        // the server answered with a status of 400 or more
  DataProcessingError,  // the answer could not be taken in
};

}  // namespace Engyn
