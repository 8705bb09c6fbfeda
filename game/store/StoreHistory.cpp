#include "game/store/StoreHistory.hpp"

#include <algorithm>

bool StoreHistory::HasGranted(std::string_view transactionId) const {
  return std::find(_granted.begin(), _granted.end(), transactionId) != _granted.end();
}

void StoreHistory::RecordGranted(const std::string& transactionId) {
  if (HasGranted(transactionId)) return;
  _granted.push_back(transactionId);
  while (_granted.size() > MaxTransactions) _granted.pop_front();
}
