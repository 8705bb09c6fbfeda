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

// Where a request goes on after a redirect another transport followed: its new URL, the method
// the redirect left, and how many more redirects it may follow.
struct CurlHop {
  std::string url;
  std::string method;
  bool dropBody = false;
  long redirectsLeft = 0;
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
  // The same, from `hop` on instead of the request's own URL and method.
  void BeginAt(const std::shared_ptr<WebRequest>& request, const CurlHop& hop);
  void PerformAt(const std::shared_ptr<WebRequest>& request, const CurlHop& hop, double timeoutSeconds);

  // Waits up to `wait` for network activity, then polls (tools and tests; frames call Poll).
  void PollFor(std::chrono::milliseconds wait);
  size_t Running() const;

  struct Impl;

 private:
  void BeginAt(const std::shared_ptr<WebRequest>& request, const CurlHop* hop);
  void PerformAt(const std::shared_ptr<WebRequest>& request, const CurlHop* hop, double timeoutSeconds);
  std::unique_ptr<Impl> _impl;
};

}  // namespace Engyn
