#include "framework/network/BaseYieldHttpClient.hpp"

#include <utility>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Network {

BaseYieldHttpClient::~BaseYieldHttpClient() {
  // The routine runs on this object: it must not outlive it on the runner.
  if (_pump && _runner) _runner->StopCoroutine(_pump);
}

std::shared_ptr<IHttpConnection> BaseYieldHttpClient::Send(std::shared_ptr<HttpRequest> request,
                                                           HttpResponseDelegate del) {
  if (!request || request->Url().empty()) {
    if (del) del(std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::BadRequestError));
    return nullptr;
  }
  SetupHttpRequest(*request);
  request->BeforeSend();
  std::shared_ptr<BaseYieldHttpConnection> connection = CreateConnection(request, std::move(del));
  if (!connection) throw Engyn::InvalidOperationError("The transport made no connection.");
  _pending.Add(request->Priority(), connection);
  if (!_pump) {
    if (!_runner) throw Engyn::InvalidOperationError("The HTTP client has no coroutine runner.");
    // Remembered before it starts: a runner that steps it at once may see it end inside
    // StartCoroutine, and the routine forgets itself then.
    _pump = Update();
    Engyn::Routine pump = _pump;
    _runner->StartCoroutine(pump);
  }
  return connection;
}

void BaseYieldHttpClient::SetupHttpRequest(HttpRequest& request) {
  if (request.Timeout() == 0) request.SetTimeout(DefaultTimeout);
  _requestSetup(request);
}

void BaseYieldHttpClient::Dispose() {
  while (_pending.Count() > 0) {
    std::shared_ptr<BaseYieldHttpConnection> connection = _pending.Remove();
    if (connection) connection->Cancel();
  }
  if (_pump) {
    Engyn::Routine pump = std::exchange(_pump, nullptr);
    if (_runner) _runner->StopCoroutine(pump);
  }
}

Engyn::Routine BaseYieldHttpClient::Update() {
  for (;;) {
    if (_pending.Count() == 0) {
      _current = nullptr;
      _pump = nullptr;
      co_return;
    }
    _current = _pending.Remove();
    Engyn::Routine step = _current->Update();
    for (;;) {
      bool more = false;
      try {
        more = step.MoveNext();
      } catch (const std::exception& e) {
        // A connection whose work fails is dropped; the next one goes on.
        Base::Log::x(e);
      } catch (...) {
        Base::Log::e("Http", "A connection's routine failed with a value that is not an exception.");
      }
      if (!more) break;
      co_yield step.Current();
    }
    _current = nullptr;
  }
}

}  // namespace Lanternfold::Network
