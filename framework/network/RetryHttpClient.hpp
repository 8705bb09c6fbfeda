#pragma once
#include <functional>
#include <memory>

#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// Sends a request again at once while its answer is worth retrying: up to MaxRetries + 2 sends
// in all (the last answer is delivered as it is). Main thread only.
class RetryHttpClient : public Engyn::Object, public IHttpClient {
 public:
  static constexpr int32_t DefaultMaxRetries = 2;
  using RetryPredicate = std::function<bool(const HttpResponse&)>;
  using RetryFailedAction =
      std::function<void(const std::shared_ptr<HttpRequest>&, const std::shared_ptr<HttpResponse>&)>;

  explicit RetryHttpClient(std::shared_ptr<IHttpClient> inner) : _inner(std::move(inner)) {}

  int32_t MaxRetries = DefaultMaxRetries;
  // None: retry on 408, 475, 477 and 500..599.
  RetryPredicate ShouldRetry;
  // Called after the answer of the last attempt is delivered, whatever its status.
  RetryFailedAction RetryFailed;

  // This decorator's own setup handlers run once per Send; then the first attempt's connection.
  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override;
  void SetConfig(const std::string& config) override { _inner->SetConfig(config); }
  void AddRequestSetup(HttpRequestDelegate::Handler handler) override { _requestSetup += std::move(handler); }
  void RemoveRequestSetup(const HttpRequestDelegate::Handler& handler) override { _requestSetup -= handler; }
  void Dispose() override { _inner->Dispose(); }

  const std::shared_ptr<IHttpClient>& Inner() const { return _inner; }

 private:
  struct Attempt;
  static void SendAttempt(const std::shared_ptr<Attempt>& attempt);

  std::shared_ptr<IHttpClient> _inner;
  HttpRequestDelegate _requestSetup;
};

}  // namespace Lanternfold::Network
