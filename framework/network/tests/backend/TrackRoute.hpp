#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The back end's "track" (needs a session) and "unauthorized/track" (does not): a batch
// {"common": {...}, "events": [{"type", "ts", "data", "num"?}]} is answered 200 {} and its events
// logged in order; an authorised event already received under the same (session, num) is a
// resend and is not logged again. A body that does not read is answered 400 with {"error"}.
// Statuses (503, a 4xx with {"error"}, 482) are scripted on the back end and come before this.
class TrackRoute {
 public:
  static constexpr const char* AuthorizedPath = "track";
  static constexpr const char* UnauthorizedPath = "unauthorized/track";

  struct Received {
    std::string Path;
    std::string Session;
    std::string Type;
    int64_t Num = -1;
  };

  explicit TrackRoute(LocalBackend& backend);

  BackendReply Answer(const BackendRequest& request);
  // Every event logged, in the order received.
  std::vector<Received> Events() const;
  // The types of the events logged for one path, in order.
  std::vector<std::string> Types(const std::string& path) const;
  // Told of each batch: its path and the types it brought (the tool prints them).
  void SetObserver(
      std::function<void(const std::string& path, const std::vector<std::string>& types)> observer);

 private:
  mutable std::mutex _mutex;
  std::vector<Received> _events;
  std::set<std::pair<std::string, int64_t>> _seen;
  std::function<void(const std::string&, const std::vector<std::string>&)> _observer;
};

}  // namespace Lanternfold::Network::Testing
