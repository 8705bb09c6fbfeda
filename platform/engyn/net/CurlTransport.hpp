#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/engyn/net/IWebTransport.hpp"

namespace Engyn {

struct CurlTransportOptions {
  // PEM certificates trusted instead of the system's roots, when set (private servers, tests).
  std::string trustedCertificatesPem;
  long maxRedirects = 32;
  // For asynchronous requests that set no time-out of their own.
  double defaultTimeoutSeconds = 60.0;
};

// Web requests over libcurl's multi interface, advanced by Poll() on the main thread; no
// threads of its own. Blocking sends use a separate easy handle on the calling thread.
class CurlTransport final : public IWebTransport {
 public:
  explicit CurlTransport(CurlTransportOptions options = {});
  // Requests still running end as aborted.
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  void Begin(const std::shared_ptr<WebRequest>& request) override;
  void Cancel(WebRequest& request) override;
  void Poll() override;
  void Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) override;

  // Waits up to `wait` for network activity, then polls (tools and tests; frames call Poll).
  void PollFor(std::chrono::milliseconds wait);
  size_t Running() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engyn
