/*
 * Keeps product histories in a vector in insertion order, a map from product id to vector
 * position, and a bounded queue of granted transaction ids. Vector and map must change together;
 * entries are only appended, so stored positions stay valid. The product methods go through
 * GetHistory, which creates what it does not find, except FindHistory, which only looks.
 */
#include "game/store/StoreHistory.hpp"

#include <algorithm>
#include <limits>

#include "framework/utils/TimeUtils.hpp"
#include "game/store/Offer.hpp"

StoreHistory::StoreHistory(std::vector<Entry> productHistories) {
  _productHistories.reserve(productHistories.size());
  for (auto& entry : productHistories) {
    if (_index.contains(entry.first)) continue;
    // The size before push_back is the new entry's position. The id is copied here, before the
    // entry is moved from.
    _index.emplace(entry.first, _productHistories.size());
    _productHistories.push_back(std::move(entry));
  }
}

// The reference points into the vector, so adding another product later can invalidate it; do not
// hold it across such a call.
ProductHistory& StoreHistory::GetHistory(std::string_view productId) {
  std::string id(productId);
  if (auto it = _index.find(id); it != _index.end()) return _productHistories[it->second].second;
  _index.emplace(id, _productHistories.size());
  _productHistories.emplace_back(std::move(id), ProductHistory{});
  return _productHistories.back().second;
}

const ProductHistory* StoreHistory::FindHistory(std::string_view productId) const {
  auto it = _index.find(std::string(productId));
  return it == _index.end() ? nullptr : &_productHistories[it->second].second;
}

void StoreHistory::AddPurchase(std::string_view productId, int64_t timestamp) {
  ProductHistory& history = GetHistory(productId);
  // Stops at the largest int32_t, since signed overflow would be undefined.
  if (history.PurchaseAmount < std::numeric_limits<int32_t>::max()) ++history.PurchaseAmount;
  history.LastPurchaseTs = timestamp;
}

int32_t StoreHistory::GetPurchaseCount(std::string_view productId) {
  return GetHistory(productId).PurchaseAmount;
}

int64_t StoreHistory::GetLastPurchaseTime(std::string_view productId) {
  return GetHistory(productId).LastPurchaseTs;
}

void StoreHistory::AddOfferStart(std::string_view productId, int64_t startTimestamp,
                                 int64_t triggerTimestamp) {
  ProductHistory& history = GetHistory(productId);
  history.LastTimeOfferStartTs = startTimestamp;
  history.LastTimeOfferTriggerTs = triggerTimestamp;
  if (history.Shown < std::numeric_limits<int32_t>::max()) ++history.Shown;
}

int64_t StoreHistory::GetOfferStart(std::string_view productId) {
  return GetHistory(productId).LastTimeOfferStartTs;
}

int64_t StoreHistory::GetOfferTrigger(std::string_view productId) {
  return GetHistory(productId).LastTimeOfferTriggerTs;
}

// With now at 10000 and a duration of 3600 the start becomes 6400, so start plus duration is
// exactly now. A negative duration counts as 0, which keeps the start out of the future. The shown
// count and trigger time stay as they are.
void StoreHistory::StartCooldown(const Offer& offer) {
  GetHistory(offer.ProductId()).LastTimeOfferStartTs =
      Lanternfold::Utils::TimeUtils::Timestamp() - std::max<int64_t>(offer.Duration(), 0);
}

bool StoreHistory::HasGranted(std::string_view transactionId) const {
  return std::find(_granted.begin(), _granted.end(), transactionId) != _granted.end();
}

void StoreHistory::RecordGranted(const std::string& transactionId) {
  // A repeated id keeps its old place in the queue and is not renewed as the newest.
  if (HasGranted(transactionId)) return;
  _granted.push_back(transactionId);
  while (_granted.size() > MaxTransactions) _granted.pop_front();
}
