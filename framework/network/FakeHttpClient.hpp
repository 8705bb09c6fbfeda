#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/network/IHttpClient.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// For tests: a client answering from a script, at once (inside Send) or a frame later (at the next
// Update, which the update scheduler calls once per frame when the client is resolved from the
// container).
//
//   client->On("https://loc.example/", 200, "[]", {{"Etag", "\"v2\""}});
//   client->On("https://api.example/user/login", [](const HttpRequest& r) { ... },
//              FakeHttpClient::Timing::NextFrame);
//
// The latest script whose prefix begins the URL answers; a request no script matches fails as a
// connection error (475). A responder runs when its answer is delivered.
class FakeHttpClient : public Engyn::Object, public IHttpClient, public Utils::IUpdateable {
 public:
  enum class Timing { AtOnce, NextFrame };
  using Responder = std::function<std::shared_ptr<HttpResponse>(const HttpRequest& request)>;
  using HeaderList = std::vector<std::pair<std::string, std::string>>;

  void On(std::string urlPrefix, Responder responder, Timing timing = Timing::AtOnce);
  void On(std::string urlPrefix, int32_t status, std::string body = {}, HeaderList headers = {},
          Timing timing = Timing::AtOnce);
  // Drops every script.
  void ClearScripts() { _scripts.clear(); }

  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override;
  // Delivers the answers held since the last Update, in the order sent.
  void Update() override;
  void Dispose() override;

  // Every request given to Send, in order.
  const std::vector<std::shared_ptr<HttpRequest>>& Requests() const { return _requests; }
  size_t PendingCount() const { return _pending.size(); }
  bool Disposed() const { return _disposed; }

  // A response with a status, a UTF-8 body and headers.
  [[nodiscard]] static std::shared_ptr<HttpResponse> MakeResponse(int32_t status, std::string_view body = {},
                                                                  const HeaderList& headers = {});

 private:
  class Connection;
  struct Script {
    std::string Prefix;
    Responder Answer;
    Timing When;
  };
  const Script* Find(const std::string& url) const;
  static void Deliver(const std::shared_ptr<Connection>& connection, std::shared_ptr<HttpResponse> response);
  std::shared_ptr<HttpResponse> Answer(const Script* script, const HttpRequest& request) const;

  std::vector<Script> _scripts;
  std::vector<std::shared_ptr<HttpRequest>> _requests;
  std::vector<std::shared_ptr<Connection>> _pending;
  bool _disposed = false;
};

}  // namespace Lanternfold::Network
