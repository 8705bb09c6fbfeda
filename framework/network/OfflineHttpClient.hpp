#pragma once
#include <memory>

#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// The client while no back end is configured: nothing leaves the device, and every request is
// answered at once as a failed connection (a request without URL as a bad one), with no
// connection to hold.
class OfflineHttpClient : public Engyn::Object, public IHttpClient {
 public:
  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override {
    const auto status = request && !request->Url().empty()
                            ? HttpResponse::StatusCodeType::ConnectionFailedError
                            : HttpResponse::StatusCodeType::BadRequestError;
    if (del) del(std::make_shared<HttpResponse>(status));
    return nullptr;
  }
  void Dispose() override {}
};

}  // namespace Lanternfold::Network
