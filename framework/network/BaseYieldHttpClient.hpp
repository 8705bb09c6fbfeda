#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/network/BaseYieldHttpConnection.hpp"
#include "framework/network/HttpRequestPriority.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/PriorityQueue.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Network {

// The shared core of the transports: it prepares each request, queues its connection by
// priority (highest first, first come first served within one) and drives one connection at a
// time from one pump routine on the coroutine runner. Main thread only.
class BaseYieldHttpClient : public Engyn::Object, public IHttpClient {
 public:
  static constexpr float DefaultTimeout = 60;

  static void DescribeDependencies(Dependency::InjectionDescriptor<BaseYieldHttpClient>& d) {
    d.Field(&BaseYieldHttpClient::_runner, Dependency::RequiredDependency());
  }

  explicit BaseYieldHttpClient(std::shared_ptr<Utils::ICoroutineRunner> runner = nullptr)
      : _runner(std::move(runner)) {}
  ~BaseYieldHttpClient() override;
  BaseYieldHttpClient(const BaseYieldHttpClient&) = delete;
  BaseYieldHttpClient& operator=(const BaseYieldHttpClient&) = delete;

  void SetRunner(std::shared_ptr<Utils::ICoroutineRunner> runner) { _runner = std::move(runner); }

  void AddRequestSetup(HttpRequestDelegate::Handler handler) override { _requestSetup += std::move(handler); }
  void RemoveRequestSetup(const HttpRequestDelegate::Handler& handler) override { _requestSetup -= handler; }
  void SetConfig(const std::string& config) override = 0;

  // A request without URL is answered with 400 before this returns, and gives none. Otherwise:
  // SetupHttpRequest, BeforeSend, CreateConnection, queued; the pump starts when idle (and, on a
  // runner that runs the first step at once, makes the first request current here). A failing
  // RequestSetup handler fails Send before anything is queued.
  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override;
  // Cancels every waiting connection in queue order and stops the pump; the current connection is
  // left to the transport. Not used afterwards.
  void Dispose() override;

  const std::shared_ptr<BaseYieldHttpConnection>& Current() const { return _current; }
  size_t PendingCount() const { return _pending.Count(); }
  bool Pumping() const { return static_cast<bool>(_pump); }

 protected:
  // The transport's connection for a request that is set up and encoded.
  virtual std::shared_ptr<BaseYieldHttpConnection> CreateConnection(std::shared_ptr<HttpRequest> request,
                                                                    HttpResponseDelegate del) = 0;
  // A Timeout of 0 becomes DefaultTimeout, then the RequestSetup handlers run in order.
  virtual void SetupHttpRequest(HttpRequest& request);
  // The pump: takes the next connection, steps it once per frame (yielding what it yields) and,
  // when it ends, starts the next one in the same step; ends when the queue is empty.
  virtual Engyn::Routine Update();

 private:
  std::shared_ptr<Utils::ICoroutineRunner> _runner;
  std::shared_ptr<BaseYieldHttpConnection> _current;
  Utils::PriorityQueue<HttpRequestPriority, std::shared_ptr<BaseYieldHttpConnection>> _pending;
  Engyn::Routine _pump;
  HttpRequestDelegate _requestSetup;
};

}  // namespace Lanternfold::Network
