#pragma once
#include <memory>
#include <string>

#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "framework/network/MulticastDelegate.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Network {

// Called on every request a client is about to send (its RequestSetup).
using HttpRequestDelegate = MulticastDelegate<HttpRequest&>;
// The completion callback of Send.
using HttpResponseDelegate = MulticastDelegate<const std::shared_ptr<HttpResponse>&>;

// The one way services talk HTTP to the back end.
class IHttpClient : public virtual Engyn::IDisposable {
 public:
  // Calls `del` exactly once, on the main thread, unless the connection is released first; also
  // for a transport failure or a time-out, with an error status. The answer may come before Send
  // returns. A request without URL is answered at once with 400 and gives no connection.
  virtual std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                                HttpResponseDelegate del) = 0;
  // The certificate set the transport pins to; clients without a transport of their own ignore it.
  virtual void SetConfig(const std::string& config) { (void)config; }
  // Handlers called on every request before it is sent, in the order added; clients that prepare
  // nothing themselves ignore them.
  virtual void AddRequestSetup(HttpRequestDelegate::Handler handler) { (void)handler; }
  virtual void RemoveRequestSetup(const HttpRequestDelegate::Handler& handler) { (void)handler; }
};

}  // namespace Lanternfold::Network
