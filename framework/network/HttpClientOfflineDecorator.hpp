#pragma once
#include <memory>

#include "framework/network/IHttpClient.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// In an offline session answers every request itself, at once, without sending it:
// status 0, Error(477, "Offline Session"). Online (or with no watcher) it passes requests on.
class HttpClientOfflineDecorator : public Engyn::Object, public IHttpClient {
 public:
  static constexpr const char* OfflineSessionMessage = "Offline Session";

  explicit HttpClientOfflineDecorator(std::shared_ptr<IHttpClient> inner) : _inner(std::move(inner)) {}

  std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;

  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override;
  void SetConfig(const std::string& config) override { _inner->SetConfig(config); }
  void AddRequestSetup(HttpRequestDelegate::Handler handler) override {
    _inner->AddRequestSetup(std::move(handler));
  }
  void RemoveRequestSetup(const HttpRequestDelegate::Handler& handler) override {
    _inner->RemoveRequestSetup(handler);
  }
  // The watcher can reach this client through the services that send with it.
  void Dispose() override {
    _inner->Dispose();
    SessionWatcher.reset();
  }

  const std::shared_ptr<IHttpClient>& Inner() const { return _inner; }

 private:
  std::shared_ptr<IHttpClient> _inner;
};

}  // namespace Lanternfold::Network
