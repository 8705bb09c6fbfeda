#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "game/model/RawPlayerSection.hpp"

// The per-product purchase and offer history, section "store_history", kept as read until the
// offers read it; and, under its key "transactions", the ids of the last store transactions
// granted, so that one delivered again is never granted twice.
class StoreHistory : public Engyn::Object {
 public:
  static constexpr size_t MaxTransactions = 100;

  RawPlayerSection Section;

  bool HasGranted(std::string_view transactionId) const;
  // Keeps the newest MaxTransactions.
  void RecordGranted(const std::string& transactionId);
  const std::deque<std::string>& GrantedTransactions() const { return _granted; }

 private:
  std::deque<std::string> _granted;
};
