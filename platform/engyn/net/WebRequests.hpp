#pragma once
#include <memory>

#include "platform/engyn/net/IWebTransport.hpp"

namespace Engyn {

// The web transport the engine uses: HttpTransport (libcurl behind it for https:// and file://
// URLs) unless one is set (a fake in tests). The frame
// loop calls Poll() once per frame, on the main thread.
class WebRequests {
 public:
  static std::shared_ptr<IWebTransport> Transport();
  // Returns the previous one. nullptr goes back to a fresh default transport. Requests already
  // running stay on the transport they were sent on.
  static std::shared_ptr<IWebTransport> SetTransport(std::shared_ptr<IWebTransport> transport);
  static void Poll();
};

// Sets a transport for a scope (one engine, one test) and puts the previous one back.
class ScopedWebTransport {
 public:
  explicit ScopedWebTransport(std::shared_ptr<IWebTransport> transport)
      : _previous(WebRequests::SetTransport(std::move(transport))) {}
  ~ScopedWebTransport() { WebRequests::SetTransport(std::move(_previous)); }
  ScopedWebTransport(const ScopedWebTransport&) = delete;
  ScopedWebTransport& operator=(const ScopedWebTransport&) = delete;

 private:
  std::shared_ptr<IWebTransport> _previous;
};

}  // namespace Engyn
