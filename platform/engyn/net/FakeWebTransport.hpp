#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/net/IWebTransport.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Engyn {

// What a fake server answers.
struct FakeWebResponse {
  long responseCode = 200;
  WebRequest::Headers headers{};
  std::string body{};
  // The answer comes at the Poll this many frames after the first one following the send.
  int delayFrames = 0;
  // When set, the request fails as a connection error with this text instead.
  std::string connectionError{};
  // Handed to the request's certificate check, for https URLs.
  std::vector<uint8_t> certificateDer{};
};

// A web transport for tests: answers by URL prefix (the longest one that matches), after a
// number of frames. Unknown URLs fail as a connection error. Blocking sends answer at once.
class FakeWebTransport final : public IWebTransport {
 public:
  using Handler = std::function<FakeWebResponse(const WebRequest& request)>;
  static constexpr const char* UnknownHostError = "Cannot connect to destination host";

  struct SentRequest {
    std::string method;
    std::string url;
    WebRequest::Headers headers;
    std::vector<uint8_t> body;
  };

  FakeWebTransport() = default;
  // Requests still waiting end as aborted.
  ~FakeWebTransport() override;

  // A later handler for the same prefix replaces the earlier one.
  void On(std::string urlPrefix, Handler handler);
  void On(std::string urlPrefix, FakeWebResponse response);
  // Length of a frame for request time-outs (default 1/60 s).
  void SetFrameSeconds(double seconds) { _frameSeconds = seconds; }

  void Begin(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  void Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) override;

  // Every request seen, in the order sent.
  std::vector<SentRequest> Requests() const;
  size_t Pending() const;

 private:
  struct Waiting {
    std::shared_ptr<WebRequest> request;
    FakeWebResponse response;
    int framesLeft;     // until the answer
    int timeoutFrames;  // until the time-out, or -1
    int framesRun = 0;
  };
  FakeWebResponse Answer(const WebRequest& request);
  static WebResponse Outcome(const WebRequest& request, FakeWebResponse&& response);

  mutable std::mutex _mutex;  // blocking sends may come from other threads
  std::vector<std::pair<std::string, Handler>> _handlers;
  std::vector<Waiting> _pending;
  std::vector<SentRequest> _sent;
  double _frameSeconds = 1.0 / 60.0;
};

}  // namespace Engyn
