#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engyn/net/IWebTransport.hpp"

namespace Engyn {

class CurlTransport;

struct HttpTransportOptions {
  long maxRedirects = 32;
  // For asynchronous requests that set no time-out of their own.
  double defaultTimeoutSeconds = 60.0;
  // Idle kept-alive connections are closed after this long.
  double keepAliveSeconds = 118.0;
};

// Plain http:// requests on sockets of its own, so a run that talks only to a plain back end never
// loads libcurl and the many libraries it brings. Everything else (https://, file:// URLs, proxies
// other than plain HTTP ones, user names in URLs, a redirect to https://) goes to the libcurl
// transport, made at its first such request. Transfers run on one I/O thread, started with the
// first request; they end on the caller's thread in Poll(). Perform runs on the calling thread.
class HttpTransport final : public IWebTransport {
 public:
  using CurlFactory = std::function<std::shared_ptr<CurlTransport>()>;
  // `curl` makes the libcurl transport; none makes one with its default options.
  explicit HttpTransport(HttpTransportOptions options = {}, CurlFactory curl = {});
  // Requests still running end as aborted.
  ~HttpTransport() override;
  HttpTransport(const HttpTransport&) = delete;
  HttpTransport& operator=(const HttpTransport&) = delete;

  void Begin(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  void Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) override;

  // Waits up to `wait` for a request to end, then polls (tools and tests; frames call Poll).
  void PollFor(std::chrono::milliseconds wait);
  size_t Running() const;
  // Whether the libcurl transport has been made.
  bool CurlOpened() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engyn
