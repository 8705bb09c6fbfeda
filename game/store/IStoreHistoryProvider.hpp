/*
 * Gives access to the store history without exposing who owns it; copy the returned pointer to
 * keep the history alive.
 */
#pragma once
#include <memory>

class StoreHistory;

class IStoreHistoryProvider {
 public:
  virtual ~IStoreHistoryProvider() = default;
  virtual const std::shared_ptr<::StoreHistory>& GetStoreHistory() const = 0;
};
