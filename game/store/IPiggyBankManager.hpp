#pragma once
#include <cstdint>
#include <optional>

#include "game/model/ResourcePool.hpp"
#include "game/store/ProductData.hpp"
#include "platform/engyn/core/Action.hpp"

// The bank as the screens see it.
class IPiggyBankManager {
 public:
  virtual ~IPiggyBankManager() = default;
  // The store product whose purchase empties the bank, once the product list has it.
  virtual const std::optional<Product>& PurchaseInfo() const = 0;
  virtual ResourcePool CurrentContent() const = 0;
  // What the level just finished will put into the bank once its contribution is shown.
  virtual int64_t LevelBankFillAmount() const = 0;
  virtual bool IsFull() const = 0;
  virtual bool CanEmptyBank() const = 0;
  virtual bool IsNextBankFree() const = 0;
  virtual int32_t BanksEmptiedAmount() const = 0;
  virtual int32_t BanksEmptiedAmountNormalized() const = 0;
  virtual int32_t EmptiesRemainingForFreeBank() const = 0;
  // What the last emptying put into the wallet (empty before the first one).
  virtual const ResourcePool& LastEmptiedContent() const = 0;
  virtual Engyn::Event<>& Modified() = 0;
  virtual Engyn::Event<>& Emptied() = 0;
  virtual Engyn::Event<>& EmptyFailed() = 0;
  // Free banks empty at once; others start the purchase of the bank's product.
  virtual void TryEmptyBank() = 0;
  // Tracks, adds and clears the pending level amount.
  virtual void FillBankWithLevelAmount() = 0;
};
