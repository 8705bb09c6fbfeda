#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/net/WebRequestResult.hpp"

namespace Engyn {

class WebRequest;

// What a transport reports when a request ends.
struct WebResponse {
  WebRequestResult result = WebRequestResult::Success;
  long responseCode = 0;  // 0 when no status came (connection errors, file URLs)
  std::string error;      // "" on success
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<uint8_t> body;
};

// Carries web requests: libcurl in the game, a fake in tests. Begin, Cancel and Poll run on
// the main thread; Perform may run on any thread.
class IWebTransport {
 public:
  virtual ~IWebTransport() = default;
  // Starts the request; it ends during a later Poll().
  virtual void Begin(const std::shared_ptr<WebRequest>& request) = 0;
  // Forgets an unfinished request without ending it (the request ends itself as aborted).
  virtual void Cancel(WebRequest& request) = 0;
  // Once per frame: moves transfers on and ends those that are done.
  virtual void Poll() = 0;
  // Runs the request to its end on the calling thread, within `timeoutSeconds` (> 0).
  virtual void Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) = 0;

 protected:
  static void Finish(WebRequest& request, WebResponse response);
  static void ReportProgress(WebRequest& request, float download, float upload);
};

}  // namespace Engyn
