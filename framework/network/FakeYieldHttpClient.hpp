#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/network/BaseYieldHttpClient.hpp"

namespace Lanternfold::Network {

// For tests and benchmarks: a transport on the pump of BaseYieldHttpClient that sends nothing.
// Each connection, once the pump reaches it, is recorded in Started(), waits FramesPerRequest
// frames and answers with Responder's answer (200 without a body when there is none). Cancel
// answers 409 at once, and a connection that has answered ends on its first step.
class FakeYieldHttpClient : public BaseYieldHttpClient {
 public:
  using Responder = std::function<std::shared_ptr<HttpResponse>(const HttpRequest& request)>;

  using BaseYieldHttpClient::BaseYieldHttpClient;

  void SetConfig(const std::string& config) override { Config = config; }

  int FramesPerRequest = 1;
  Responder Respond;
  std::string Config;

  // The requests in the order the pump started them.
  const std::vector<std::shared_ptr<HttpRequest>>& Started() const { return _started; }
  // Every Cancel that reached a connection still waiting for its answer.
  int Cancels() const { return _cancels; }
  void ClearStarted() { _started.clear(); }

 protected:
  std::shared_ptr<BaseYieldHttpConnection> CreateConnection(std::shared_ptr<HttpRequest> request,
                                                            HttpResponseDelegate del) override;

 private:
  class Connection;
  std::vector<std::shared_ptr<HttpRequest>> _started;
  int _cancels = 0;
};

}  // namespace Lanternfold::Network
