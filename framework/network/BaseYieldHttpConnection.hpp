#pragma once
#include <memory>

#include "framework/network/IHttpClient.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Network {

// The base of a transport's connection: it holds the caller's callback and delivers the answer
// once. The client's pump steps Update() once per frame until it ends.
class BaseYieldHttpConnection : public IHttpConnection {
 public:
  explicit BaseYieldHttpConnection(HttpResponseDelegate del) : _callback(std::move(del)) {}

  // Drops the callback: no answer is delivered after this.
  void Release() override { _callback = nullptr; }
  // The transport's work for the request: yields (one frame) while it is under way, calls
  // OnResponse when it has finished, then ends.
  virtual Engyn::Routine Update() = 0;

  // Whether an answer is still owed (neither delivered nor released).
  bool Waiting() const { return static_cast<bool>(_callback); }

 protected:
  // Hands the answer to the callback once. A callback that throws is logged and swallowed, so
  // the transport and the pump go on.
  void OnResponse(const std::shared_ptr<HttpResponse>& response);

 private:
  HttpResponseDelegate _callback;
};

}  // namespace Lanternfold::Network
