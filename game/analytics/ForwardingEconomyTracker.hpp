#pragma once
#include <functional>

#include "game/model/IEconomyTracker.hpp"
#include "platform/engyn/core/Object.hpp"

// The analytics manager's economy events as the wallet's tracker: the data below the analytics
// reaches the manager through this forwarder only, never by a call of its own into the manager.
class ForwardingEconomyTracker : public Engyn::Object, public IEconomyTracker {
 public:
  using Forward = std::function<void(const EconomyTrackData&)>;

  explicit ForwardingEconomyTracker(Forward forward) : _forward(std::move(forward)) {}

  void TrackEconomy(const EconomyTrackData& change) override;
  // Changes tracked from now on go nowhere (the manager is going away).
  void Detach() { _forward = nullptr; }

 private:
  Forward _forward;
};
