#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/network/IHttpClient.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// Times every request of the client it decorates and sums sizes (KB), speeds (KB/s) and times
// (seconds) per URL and status code. The URL is kept without its query, which carries the
// session id; past MaxUrls distinct URLs the rest are counted under OtherUrl.
class QualityStatsHttpClient : public Engyn::Object, public Network::IHttpClient {
 public:
  static constexpr size_t MaxUrls = 256;
  static constexpr const char* OtherUrl = "other";

  struct Data {
    int32_t Amount = 0;
    double SumSize = 0;
    double SumSpeed = 0;
    double SumTimes = 0;
    double SumWaitTimes = 0;
    double SumConnectionTimes = 0;
    double SumTransferTimes = 0;
    void Add(const Data& other);
    std::string ToString() const;
  };
  // By status code, in the order first seen.
  using MRequests = std::vector<std::pair<int32_t, Data>>;
  struct Stats {
    double DataDownloaded = 0;
    double SumDownloadSpeed = 0;
    MRequests Requests;
    Data& For(int32_t code);
    std::string ToString() const;
  };
  // By URL, in the order first seen.
  using MStats = std::vector<std::pair<std::string, Stats>>;

  // An ArgumentNullError without a client.
  explicit QualityStatsHttpClient(std::shared_ptr<Network::IHttpClient> client);

  // Seconds on a monotonic-enough clock; replaceable for tests.
  std::function<double()> Clock;

  std::shared_ptr<Network::IHttpConnection> Send(std::shared_ptr<Network::HttpRequest> request,
                                                 Network::HttpResponseDelegate del) override;
  // Not passed on: the decorated client keeps its own.
  void SetConfig(const std::string&) override {}
  void AddRequestSetup(Network::HttpRequestDelegate::Handler handler) override {
    _requestSetup.Add(std::move(handler));
  }
  void RemoveRequestSetup(const Network::HttpRequestDelegate::Handler& handler) override {
    _requestSetup.Remove(handler);
  }
  // Passed on once: as the outermost client it is the one the container disposes.
  void Dispose() override {
    if (_disposed) return;
    _disposed = true;
    _client->Dispose();
  }

  const MStats& getStats() const { return _data; }
  void Reset();
  const std::shared_ptr<Network::IHttpClient>& Inner() const { return _client; }

  // The scheme, host and path of a URL: no query, no fragment.
  static std::string StatsKey(std::string_view url);
  static std::string ToString(const MRequests& requests);
  static std::string ToString(const MStats& stats);

  void NewTrace(const std::string& url, double start, const Network::HttpResponse& response);

 private:
  Stats& For(const std::string& key);

  std::shared_ptr<Network::IHttpClient> _client;
  Network::HttpRequestDelegate _requestSetup;
  MStats _data;
  std::unordered_map<std::string, size_t> _index;
  Liveness _life;
  bool _disposed = false;
};

}  // namespace Lanternfold::ServerSync
