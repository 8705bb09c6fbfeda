#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/BaseYieldHttpClient.hpp"
#include "framework/network/ManagedHttpRequest.hpp"

namespace Lanternfold::Network {

struct WebRequestUtils {
  // The request as the managed classes take it; the restricted headers go to their properties.
  static ManagedHttpRequest ConvertRequest(const HttpRequest& request);
  static std::shared_ptr<HttpResponse> ConvertResponse(const ManagedHttpResponse& response,
                                                       std::vector<uint8_t> body);
  static void LogUnsupportedHeader(const std::string&) {}
};

// One managed request while it runs: the exchange goes on a pool thread, these steps follow it
// from the main thread once per frame.
class WebAsync {
 public:
  static constexpr float DefaultTimeLimit = 10;

  explicit WebAsync(float timeLimitSeconds = DefaultTimeLimit, size_t maxBodySize = 32 * 1024 * 1024)
      : _timeLimit(timeLimitSeconds), _maxBodySize(maxBodySize) {}

  Engyn::Routine SetPostData(ManagedHttpRequest request, std::vector<uint8_t> data);
  Engyn::Routine GetResponse(ManagedHttpRequest request);
  Engyn::Routine GetResponseText();
  void Abort();

  bool IsResponseTimeOut = false;
  bool IsResponseCompleted = false;
  std::optional<ManagedHttpResponse> WebResponse;
  std::optional<std::string> ErrorMessage;
  std::vector<uint8_t> ResponseBody;

 private:
  void Start(ManagedHttpRequest request, std::vector<uint8_t> data);

  float _timeLimit;
  size_t _maxBodySize;
  std::shared_ptr<ManagedHttpExchange> _exchange;
};

class WebRequestHttpConnection final : public BaseYieldHttpConnection {
 public:
  WebRequestHttpConnection(ManagedHttpRequest request, HttpResponseDelegate del, std::vector<uint8_t> body);

  Engyn::Routine Update() override;
  void Cancel() override;

 private:
  void NotifyError(int32_t status, const std::string& message);

  ManagedHttpRequest _request;
  std::vector<uint8_t> _body;
  WebAsync _async;
};

// The transport over the managed request classes, on the pump of BaseYieldHttpClient.
class WebRequestHttpClient : public BaseYieldHttpClient {
 public:
  using BaseYieldHttpClient::BaseYieldHttpClient;
  void SetConfig(const std::string& config) override { _config = config; }
  const std::string& Config() const { return _config; }

 protected:
  std::shared_ptr<BaseYieldHttpConnection> CreateConnection(std::shared_ptr<HttpRequest> request,
                                                            HttpResponseDelegate del) override;

 private:
  std::string _config;
};

class ImmediateWebRequestHttpConnection final : public IHttpConnection {
 public:
  void Cancel() override {}
  void Release() override {}
};

// Blocking: the answer comes on the calling thread before Send returns. The body goes as it is,
// without the body encoding.
class ImmediateWebRequestHttpClient : public IHttpClient {
 public:
  static constexpr size_t BufferLength = 16384;

  ImmediateWebRequestHttpClient();
  ~ImmediateWebRequestHttpClient() override { Dispose(); }

  // A network failure without an answer throws IOError.
  std::shared_ptr<IHttpConnection> Send(std::shared_ptr<HttpRequest> request,
                                        HttpResponseDelegate del) override;
  void AddRequestSetup(HttpRequestDelegate::Handler handler) override { _requestSetup += std::move(handler); }
  void RemoveRequestSetup(const HttpRequestDelegate::Handler& handler) override { _requestSetup -= handler; }
  void Dispose() override;

 private:
  HttpRequestDelegate _requestSetup;
  bool _disposed = false;
};

}  // namespace Lanternfold::Network
