#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/network/BaseYieldHttpClient.hpp"
#include "framework/network/Curl.hpp"
#include "framework/network/IBackgroundEvents.hpp"

namespace Lanternfold::Network {

// The transport over the native library's HTTP client: each request is handed over when its
// connection is made; the pump only collects the results, in its order.
class CurlHttpClient : public BaseYieldHttpClient {
 public:
  static constexpr int WillGoBackgroundEventPriority = -1000;
  static constexpr size_t DefaultMaxBodySize = 32 * 1024 * 1024;

  static void DescribeDependencies(Dependency::InjectionDescriptor<CurlHttpClient>& d) {
    d.Base<BaseYieldHttpClient>();
    d.Property(&CurlHttpClient::GetAppEvents, &CurlHttpClient::SetAppEvents,
               Dependency::OptionalDependency());
  }

  explicit CurlHttpClient(std::shared_ptr<Utils::ICoroutineRunner> runner = nullptr);
  ~CurlHttpClient() override;

  void SetConfig(const std::string& config) override;
  const std::shared_ptr<IBackgroundEvents>& GetAppEvents() const { return _appEvents; }
  // Moves the pause and resume actions from the previous events to these.
  void SetAppEvents(std::shared_ptr<IBackgroundEvents> events);
  // Largest answer body read back from the native side; a longer one is a transport error.
  void SetMaxBodySize(size_t bytes) { _maxBodySize = bytes; }
  size_t MaxBodySize() const { return _maxBodySize; }
  void Dispose() override;

  const std::shared_ptr<Curl>& NativeCurl() const { return _curl; }

  void OnWillGoBackground();
  void OnWasOnBackground();

 protected:
  std::shared_ptr<BaseYieldHttpConnection> CreateConnection(std::shared_ptr<HttpRequest> request,
                                                            HttpResponseDelegate del) override;

 private:
  std::shared_ptr<Curl> _curl;
  std::shared_ptr<IBackgroundEvents> _appEvents;
  Liveness _life;
  size_t _maxBodySize = DefaultMaxBodySize;
};

// One request on a native connection: sent when made, polled once per frame by the pump.
class CurlHttpConnection final : public BaseYieldHttpConnection {
 public:
  static constexpr char kHeaderEnd = '\n';
  static constexpr char kHeaderSeparator = ':';
  static constexpr const char* kSlash = "/";
  static constexpr const char* kQuestionMark = "?";
  // The header block is read back up to this length, the body up to the client's bound.
  static constexpr size_t MaxHeaderBlockLength = 1024 * 1024;

  // The request's texts, kept alive for the native side until the result is read.
  struct Record {
    std::string url, query, method, proxy, headers;
    std::vector<uint8_t> body;
    Curl::RequestStruct native;
  };
  // Throws ArgumentError for a header with CR or LF, so no line reaches the native side split.
  static std::unique_ptr<Record> BuildRecord(const HttpRequest& request, int32_t id);
  static std::shared_ptr<HttpResponse> BuildResponse(int32_t status, const std::string& headers,
                                                     std::vector<uint8_t> body);

  CurlHttpConnection(std::shared_ptr<Curl> curl, std::shared_ptr<HttpRequest> request,
                     HttpResponseDelegate del, size_t maxBodySize);

  Engyn::Routine Update() override;
  // One step of Update: reads the result when the native side has finished.
  void Poll();
  void Cancel() override;
  bool DataReceived() const { return _dataReceived; }

 private:
  void ReadResult();

  std::shared_ptr<Curl> _curl;
  std::shared_ptr<HttpRequest> _request;
  std::unique_ptr<Curl::Connection> _connection;
  std::unique_ptr<Record> _record;
  size_t _maxBodySize;
  bool _dataReceived = false;
  bool _cancelled = false;
};

}  // namespace Lanternfold::Network
