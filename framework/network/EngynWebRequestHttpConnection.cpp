#include "framework/network/EngynWebRequestHttpConnection.hpp"

#include "framework/network/EngynWebRequestUtils.hpp"

namespace Lanternfold::Network {

EngynWebRequestHttpConnection::EngynWebRequestHttpConnection(std::shared_ptr<Engyn::WebRequest> request,
                                                             HttpResponseDelegate del,
                                                             const std::string& certificateSetName)
    : BaseYieldHttpConnection(std::move(del)), _request(std::move(request)) {
  if (certificateSetName.empty()) return;
  _handler = std::make_shared<EngynWebRequestCertificateHandler>(certificateSetName);
  // The engine holds the check for the request's life; weak, so a dropped connection frees it.
  std::weak_ptr<EngynWebRequestCertificateHandler> handler = _handler;
  _request->SetCertificateCheck([handler](std::span<const uint8_t> der) {
    auto h = handler.lock();
    return h && h->ValidateCertificate(der);
  });
}

Engyn::Routine EngynWebRequestHttpConnection::Update() {
  if (_delivered) co_return;
  if (!_started) {
    _started = true;
    _request->SendWebRequest();
  }
  while (!_request->IsDone()) co_yield nullptr;
  Deliver();
}

void EngynWebRequestHttpConnection::Cancel() {
  if (_delivered) return;
  if (!_started) {
    _started = true;
    // Never sent: answered as the engine answers an aborted request.
    auto response = std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::ConnectionFailedError);
    response->SetError(Base::Error(475, "Request aborted"));
    _delivered = true;
    OnResponse(response);
    return;
  }
  _request->Abort();
}

void EngynWebRequestHttpConnection::Deliver() {
  if (_delivered) return;
  _delivered = true;
  OnResponse(EngynWebRequestUtils::ConvertResponse(*_request, _handler.get()));
}

}  // namespace Lanternfold::Network
