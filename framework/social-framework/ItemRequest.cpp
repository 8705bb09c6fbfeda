/*
 * Tracks, for each contributor, how much was received and how much was collected, with a running
 * total beside each map. The methods that change a map change its total in the same step, so
 * reading a total needs no summing. CollectContribution is bounded by what AddContribution
 * recorded, while SetCollected writes the given amount without looking at the received map.
 */
#include "framework/social-framework/ItemRequest.hpp"

#include <algorithm>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/social-framework/SocialPlayer.hpp"

namespace Lanternfold::Social {

namespace {
// Uses find, since operator[] would insert an entry and can't be used on a const map; an unknown
// id reads as 0.
int32_t Read(const ItemRequest::AmountMap& map, int64_t id) {
  auto it = map.find(id);
  return it == map.end() ? 0 : it->second;
}
}  // namespace

// Null metadata is replaced by an empty dictionary.
ItemRequest::ItemRequest(int64_t requesterId, std::string requestUuid, int32_t itemId, int32_t amount,
                         std::string donationType, Utils::TimeSpan timestamp,
                         Attributes::AttrPtr<Attributes::AttrDic> metadata)
    : _requesterId(requesterId),
      _requestUuid(std::move(requestUuid)),
      _itemId(itemId),
      _amount(amount),
      _donationType(std::move(donationType)),
      _timestamp(timestamp),
      _metadata(metadata ? std::move(metadata) : Attributes::MakeAttr<Attributes::AttrDic>()) {}

void ItemRequest::AddContribution(int64_t contributorId, int32_t amount) {
  // A first contribution creates the entry at 0, and later ones add to it.
  _receivedMap[contributorId] += amount;
  _totalReceivedAmount += amount;
}

void ItemRequest::CollectContribution(int64_t contributorId, int32_t amount) {
  const int32_t left = Read(_receivedMap, contributorId) - Read(_collectedMap, contributorId);
  // If a contributor gave 10 and 4 are collected, 6 are left, so asking for 8 takes 6. The total
  // grows by what was taken, not by what was asked.
  const int32_t taken = std::min(amount, left);
  _collectedMap[contributorId] += taken;
  _totalCollectedAmount += taken;
}

void ItemRequest::SetCollected(int64_t contributorId, int32_t amount) {
  _collectedMap[contributorId] = amount;
  _totalCollectedAmount += amount;
}

int32_t ItemRequest::GetContributedBy(int64_t contributorId) const {
  return Read(_receivedMap, contributorId);
}

int32_t ItemRequest::GetCollectedBy(int64_t collectorId) const {
  return Read(_collectedMap, collectorId);
}

std::string ItemRequest::ToString() const {
  return "RequesterId:" + std::to_string(_requesterId) + "\nRequestUuid:" + _requestUuid +
         "\nItemId:" + std::to_string(_itemId) + "\nAmount:" + std::to_string(_amount) +
         " - Received:" + std::to_string(_totalReceivedAmount) +
         " - Collected:" + std::to_string(_totalCollectedAmount);
}

std::string ItemRequest::ToStringExtended() const {
  return ToString() + "\nType: " + _donationType + "\nTimestamp: " + TimeSpanText(_timestamp) +
         "\nMetadata: " + Attributes::JsonAttrSerializer().SerializeString(_metadata);
}

}  // namespace Lanternfold::Social
