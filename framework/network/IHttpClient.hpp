#pragma once
#include <functional>
#include <memory>

#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Network {

using HttpResponseDelegate = std::function<void(const std::shared_ptr<HttpResponse>& response)>;

// The one way services talk HTTP to the back end.
class IHttpClient : public virtual Engyn::IDisposable {
 public:
  // Calls `del` exactly once, on the main thread, unless the connection is released first; also
  // for a transport failure or a time-out, with an error status. The answer may come before Send
  // returns. A request without URL is answered at once with 400 and gives no connection.
  virtual std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                                HttpResponseDelegate del) = 0;
};

}  // namespace Lanternfold::Network
