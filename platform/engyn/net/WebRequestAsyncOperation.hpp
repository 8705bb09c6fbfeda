#pragma once
#include <memory>

#include "platform/engyn/core/AsyncOperation.hpp"

namespace Engyn {

class WebRequest;

// The running side of a sent request: progress follows the download, done when the request is.
class WebRequestAsyncOperation final : public AsyncOperation {
 public:
  explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}
  const std::shared_ptr<WebRequest>& Request() const { return _request; }

 private:
  friend class WebRequest;
  void Update(float progress) { SetProgress(progress); }
  void End() { Complete(); }

  std::shared_ptr<WebRequest> _request;
};

}  // namespace Engyn
