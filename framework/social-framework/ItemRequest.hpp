#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/TimeSpan.hpp"

namespace Lanternfold::Social {

// One request for an amount of an item, with what each contributor gave and what the requester
// already collected from each. Nothing caps the totals at the amount asked for.
class ItemRequest {
 public:
  using AmountMap = std::map<int64_t, int32_t>;

  ItemRequest(int64_t requesterId, std::string requestUuid, int32_t itemId, int32_t amount,
              std::string donationType, Utils::TimeSpan timestamp,
              Attributes::AttrPtr<Attributes::AttrDic> metadata);

  int64_t RequesterId() const { return _requesterId; }
  const std::string& RequestUuid() const { return _requestUuid; }
  int32_t ItemId() const { return _itemId; }
  int32_t Amount() const { return _amount; }
  const std::string& DonationType() const { return _donationType; }
  Utils::TimeSpan Timestamp() const { return _timestamp; }
  const Attributes::AttrPtr<Attributes::AttrDic>& Metadata() const { return _metadata; }
  int32_t TotalReceivedAmount() const { return _totalReceivedAmount; }
  int32_t TotalCollectedAmount() const { return _totalCollectedAmount; }
  const AmountMap& ReceivedMap() const { return _receivedMap; }
  const AmountMap& CollectedMap() const { return _collectedMap; }

  void AddContribution(int64_t contributorId, int32_t amount);
  // At most what that contributor gave and was not collected yet.
  void CollectContribution(int64_t contributorId, int32_t amount);
  // Replaces the contributor's collected amount and adds it to the total.
  void SetCollected(int64_t contributorId, int32_t amount);
  int32_t GetContributedBy(int64_t contributorId) const;
  int32_t GetCollectedBy(int64_t collectorId) const;

  std::string ToString() const;
  std::string ToStringExtended() const;

 private:
  int64_t _requesterId = 0;
  std::string _requestUuid;
  int32_t _itemId = 0;
  int32_t _amount = 0;
  int32_t _totalReceivedAmount = 0;
  int32_t _totalCollectedAmount = 0;
  std::string _donationType;
  Utils::TimeSpan _timestamp;
  Attributes::AttrPtr<Attributes::AttrDic> _metadata;
  AmountMap _receivedMap;
  AmountMap _collectedMap;
};

}  // namespace Lanternfold::Social
