/*
 * Sends a request through an inner client and, from inside the answer's callback, sends the same
 * request object again while the answer is worth retrying. Send puts all it needs into one shared
 * state, which the callbacks keep alive, so a running exchange does not depend on the decorator
 * itself.
 */
#include "framework/network/RetryHttpClient.hpp"

namespace Lanternfold::Network {

// The state of one Send across its attempts; the callbacks of the inner client hold it.
struct RetryHttpClient::Attempt {
  // Weak, so a pending callback does not keep the inner client alive.
  std::weak_ptr<IHttpClient> inner;
  std::shared_ptr<HttpRequest> request;
  HttpResponseDelegate del;
  int32_t maxRetries = DefaultMaxRetries;
  RetryPredicate shouldRetry;
  RetryFailedAction retryFailed;
  int32_t count = 0;
  std::shared_ptr<IHttpConnection> first;
};

std::shared_ptr<IHttpConnection> RetryHttpClient::Send(std::shared_ptr<HttpRequest> request,
                                                       HttpResponseDelegate del) {
  if (request) _requestSetup(*request);
  auto attempt = std::make_shared<Attempt>();
  attempt->inner = _inner;
  attempt->request = std::move(request);
  attempt->del = std::move(del);
  // The settings are copied here, so changing them later affects only new sends.
  attempt->maxRetries = MaxRetries;
  attempt->shouldRetry = ShouldRetry;
  attempt->retryFailed = RetryFailed;
  SendAttempt(attempt);
  return std::move(attempt->first);
}

void RetryHttpClient::SendAttempt(const std::shared_ptr<Attempt>& attempt) {
  auto inner = attempt->inner.lock();
  if (!inner) return;
  // Held by value because an inner client may answer before its Send returns; the nested attempt
  // has then already raised attempt->count.
  const int32_t count = attempt->count;
  auto connection =
      inner->Send(attempt->request, [attempt, count](const std::shared_ptr<HttpResponse>& response) {
        // With maxRetries 2, counts 0, 1 and 2 may still retry; count 3, the fourth send, is
        // delivered without asking the predicate.
        if (count > attempt->maxRetries) {
          if (attempt->del) attempt->del(response);
          if (attempt->retryFailed) attempt->retryFailed(attempt->request, response);
          return;
        }
        const bool retry = response && (attempt->shouldRetry ? attempt->shouldRetry(*response)
                                                             : response->HasRecoverableError());
        if (retry) {
          attempt->count = count + 1;
          SendAttempt(attempt);
          return;
        }
        if (attempt->del) attempt->del(response);
      });
  if (count == 0) attempt->first = std::move(connection);
}

}  // namespace Lanternfold::Network
