#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's "exceptions" (a JSON array of exception logs) and "crash" (one crash log, with the
// query parameter "platform"): a well-formed report is answered 200 and its uuid kept; anything
// else 400 (415 without a JSON content type). Scripts on the back end come before these routes.
class CrashRoutes {
 public:
  explicit CrashRoutes(LocalBackend& backend);

  // The uuids received, in order.
  std::vector<std::string> ExceptionUuids() const;
  std::vector<std::string> CrashUuids() const;

  BackendReply Exceptions(const BackendRequest& request);
  BackendReply Crash(const BackendRequest& request);

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _exceptions;
  std::vector<std::string> _crashes;
};

}  // namespace Lanternfold::Network::Testing
