#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/store/ProductHistory.hpp"
#include "platform/engyn/core/Object.hpp"

class Offer;

// The player's per-product purchase and offer history, section "store_history", in insertion
// order; and, under its key "transactions", the ids of the last store transactions granted, so
// that one delivered again is never granted twice. Every getter adds an empty entry for a
// product it does not know, which is then saved.
class StoreHistory : public Engyn::Object {
 public:
  using Entry = std::pair<std::string, ProductHistory>;
  static constexpr size_t MaxTransactions = 100;

  StoreHistory() = default;
  // Entries with an id already taken are dropped (the first wins).
  explicit StoreHistory(std::vector<Entry> productHistories);

  ProductHistory& GetHistory(std::string_view productId);
  // Without adding an entry; null when there is none.
  const ProductHistory* FindHistory(std::string_view productId) const;
  const std::vector<Entry>& GetEnumerator() const { return _productHistories; }

  void AddPurchase(std::string_view productId, int64_t timestamp);
  int32_t GetPurchaseCount(std::string_view productId);
  int64_t GetLastPurchaseTime(std::string_view productId);
  // One more start of the product's offer, running from startTimestamp.
  void AddOfferStart(std::string_view productId, int64_t startTimestamp, int64_t triggerTimestamp);
  int64_t GetOfferStart(std::string_view productId);
  int64_t GetOfferTrigger(std::string_view productId);
  // Dates the offer's last start a duration back, so that its cooldown runs from now.
  void StartCooldown(const Offer& offer);

  bool HasGranted(std::string_view transactionId) const;
  // Keeps the newest MaxTransactions.
  void RecordGranted(const std::string& transactionId);
  const std::deque<std::string>& GrantedTransactions() const { return _granted; }

 private:
  std::vector<Entry> _productHistories;
  std::unordered_map<std::string, size_t> _index;
  std::deque<std::string> _granted;
};
