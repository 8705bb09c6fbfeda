#pragma once
#include <memory>

#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::Network {

class EngynWebRequestCertificateHandler;

// Between the client's requests and answers and the engine's web request.
class EngynWebRequestUtils {
 public:
  static constexpr const char* HttpErrorMessage = "http error";

  // URL, method, headers (one the engine refuses is an ArgumentError for the caller of Send), the
  // body as it is, the time-outs and the proxy exactly ("" direct). Back-end requests follow no
  // redirect (the URL carries the session) and are not decoded by the engine.
  static std::shared_ptr<Engyn::WebRequest> ConvertRequest(
      const HttpRequest& request, size_t maxBodySize = Engyn::WebRequest::DefaultMaxBodySize);
  // The engine's outcome as an answer: a rejected pin 476, a time-out 408, any other failure 475
  // (an over-long body among them), a status outside 200..399 Error(status, "http error"); the
  // body decoded at once, or kept raw when it does not decode.
  static std::shared_ptr<HttpResponse> ConvertResponse(const Engyn::WebRequest& request,
                                                       const EngynWebRequestCertificateHandler* handler);
};

}  // namespace Lanternfold::Network
