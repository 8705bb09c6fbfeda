#include "framework/network/FakeYieldHttpClient.hpp"

namespace Lanternfold::Network {

class FakeYieldHttpClient::Connection final : public BaseYieldHttpConnection {
 public:
  Connection(FakeYieldHttpClient& client, std::shared_ptr<HttpRequest> request, HttpResponseDelegate del)
      : BaseYieldHttpConnection(std::move(del)), _client(client), _request(std::move(request)) {}

  Engyn::Routine Update() override {
    if (_done) co_return;
    _client._started.push_back(_request);
    for (int frame = 0; frame < _client.FramesPerRequest; ++frame) co_yield nullptr;
    if (_done) co_return;
    _done = true;
    std::shared_ptr<HttpResponse> response = _client.Respond ? _client.Respond(*_request) : nullptr;
    OnResponse(response ? response : std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::Success));
  }

  void Cancel() override {
    if (_done) return;
    _done = true;
    ++_client._cancels;
    auto response = std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::CancelledError);
    response->SetError(Base::Error(409, "Connection was cancelled"));
    OnResponse(response);
  }

 private:
  FakeYieldHttpClient& _client;
  std::shared_ptr<HttpRequest> _request;
  bool _done = false;
};

std::shared_ptr<BaseYieldHttpConnection> FakeYieldHttpClient::CreateConnection(
    std::shared_ptr<HttpRequest> request, HttpResponseDelegate del) {
  return std::make_shared<Connection>(*this, std::move(request), std::move(del));
}

}  // namespace Lanternfold::Network
