#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/store/StopOfferReason.hpp"

class ActionList;
class RuleList;

// A time-limited sale of one store product, as configured; its id is the product's id.
class Offer {
 public:
  Offer(std::string productId, int32_t group, int32_t purchaseLimit, int64_t duration, int64_t cooldown,
        std::shared_ptr<const RuleList> rules, std::shared_ptr<const ActionList> atEndActions)
      : _atEndActions(std::move(atEndActions)),
        _rules(std::move(rules)),
        _productId(std::move(productId)),
        _group(group),
        _purchaseLimit(purchaseLimit),
        _duration(duration),
        _cooldown(cooldown) {}

  const std::string& ProductId() const { return _productId; }
  int32_t Group() const { return _group; }
  // At 1 or more, bought that many times the offer no longer runs.
  int32_t PurchaseLimit() const { return _purchaseLimit; }
  int64_t Duration() const { return _duration; }
  int64_t Cooldown() const { return _cooldown; }

  bool CanBeDisplayed() const;
  bool TryGetLatestScheduledStartTime(int64_t& startTime) const;
  // Ran out of time: its end actions run; bought: nothing.
  void Finished(StopOfferReason stopReason) const;

 private:
  std::shared_ptr<const ActionList> _atEndActions;
  std::shared_ptr<const RuleList> _rules;
  std::string _productId;
  int32_t _group;
  int32_t _purchaseLimit;
  int64_t _duration;
  int64_t _cooldown;
};
