/*
 * Answers requests locally in an offline session and otherwise hands them to the wrapped client.
 */
#include "framework/network/HttpClientOfflineDecorator.hpp"

namespace Lanternfold::Network {

std::shared_ptr<IHttpConnection> HttpClientOfflineDecorator::Send(std::shared_ptr<HttpRequest> request,
                                                                  HttpResponseDelegate del) {
  if (!SessionWatcher || SessionWatcher->Session() == Connectivity::SessionMode::Online)
    return _inner->Send(std::move(request), std::move(del));
  // The delegate runs before Send returns, so it can't count on having the connection.
  if (del) {
    auto response = std::make_shared<HttpResponse>(0);
    response->SetError(Base::Error(static_cast<int32_t>(HttpResponse::StatusCodeType::NotAvailableError),
                                   OfflineSessionMessage));
    del(response);
  }
  // No connection exists, whether or not a delegate was given.
  return nullptr;
}

}  // namespace Lanternfold::Network
