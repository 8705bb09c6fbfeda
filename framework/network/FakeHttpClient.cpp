#include "framework/network/FakeHttpClient.hpp"

#include <optional>

namespace Lanternfold::Network {

class FakeHttpClient::Connection final : public IHttpConnection {
 public:
  Connection(std::shared_ptr<HttpRequest> request, HttpResponseDelegate del, const Script* script)
      : Request(std::move(request)), Delegate(std::move(del)) {
    if (script) Source = *script;  // a copy: scripts added later may move the list
  }

  void Cancel() override {
    if (Done) return;
    auto response = std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::CancelledError);
    response->SetError(Base::Error(409, "Connection was cancelled"));
    FakeHttpClient::Deliver(Self.lock(), std::move(response));
  }
  void Release() override { Delegate = nullptr; }

  std::shared_ptr<HttpRequest> Request;
  HttpResponseDelegate Delegate;
  std::optional<Script> Source;
  std::weak_ptr<Connection> Self;
  bool Done = false;
};

void FakeHttpClient::On(std::string urlPrefix, Responder responder, Timing timing) {
  _scripts.push_back({std::move(urlPrefix), std::move(responder), timing});
}

void FakeHttpClient::On(std::string urlPrefix, int32_t status, std::string body, HeaderList headers,
                        Timing timing) {
  On(
      std::move(urlPrefix),
      [status, body = std::move(body), headers = std::move(headers)](const HttpRequest&) {
        return MakeResponse(status, body, headers);
      },
      timing);
}

std::shared_ptr<HttpResponse> FakeHttpClient::MakeResponse(int32_t status, std::string_view body,
                                                           const HeaderList& headers) {
  auto response = std::make_shared<HttpResponse>(status);
  for (const auto& [name, value] : headers) response->SetHeader(name, value);
  if (!body.empty()) response->SetOriginalBody(std::vector<uint8_t>(body.begin(), body.end()));
  if (response->HasError()) response->SetError(Base::Error(status, "HTTP error"));
  return response;
}

const FakeHttpClient::Script* FakeHttpClient::Find(const std::string& url) const {
  for (auto it = _scripts.rbegin(); it != _scripts.rend(); ++it) {
    if (url.compare(0, it->Prefix.size(), it->Prefix) == 0) return &*it;
  }
  return nullptr;
}

std::shared_ptr<HttpResponse> FakeHttpClient::Answer(const Script* script, const HttpRequest& request) const {
  std::shared_ptr<HttpResponse> response = script && script->Answer ? script->Answer(request) : nullptr;
  if (response) return response;
  response = std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::ConnectionFailedError);
  response->SetError(Base::Error(475, "Connection failed"));
  return response;
}

void FakeHttpClient::Deliver(const std::shared_ptr<Connection>& connection,
                             std::shared_ptr<HttpResponse> response) {
  if (!connection || connection->Done) return;
  connection->Done = true;
  auto del = std::exchange(connection->Delegate, nullptr);
  if (del) del(response);
}

std::shared_ptr<IHttpConnection> FakeHttpClient::Send(std::shared_ptr<HttpRequest> request,
                                                      HttpResponseDelegate del) {
  if (!request || request->Url().empty()) {
    if (del) del(std::make_shared<HttpResponse>(HttpResponse::StatusCodeType::BadRequestError));
    return nullptr;
  }
  _requests.push_back(request);
  const Script* script = Find(request->Url());
  auto connection = std::make_shared<Connection>(request, std::move(del), script);
  connection->Self = connection;
  if (script && script->When == Timing::NextFrame) {
    _pending.push_back(connection);
  } else {
    Deliver(connection, Answer(script, *request));
  }
  return connection;
}

void FakeHttpClient::Update() {
  std::vector<std::shared_ptr<Connection>> due;
  due.swap(_pending);
  for (const auto& connection : due) {
    if (connection->Done) continue;
    Deliver(connection, Answer(connection->Source ? &*connection->Source : nullptr, *connection->Request));
  }
}

void FakeHttpClient::Dispose() {
  _disposed = true;
  auto pending = std::move(_pending);
  _pending.clear();
  for (const auto& connection : pending) connection->Cancel();
}

}  // namespace Lanternfold::Network
