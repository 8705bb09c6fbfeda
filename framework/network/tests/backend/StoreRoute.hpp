#pragma once
#include <filesystem>
#include <set>
#include <string>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"

namespace Lanternfold::Network::Testing {

// The test store's commands on the "packet" route, its transactions in the accounts' file:
// "store.purchase" {product_id} -> {transaction_id, receipt (128 random bits), ts}, kept pending;
// "store.pending" -> {transactions: the player's pending ones}; "store.verify" {transaction_id,
// product_id, receipt} -> {valid, state}, valid only for the player, product and transaction the
// receipt was issued to; "store.finish" {transaction_id}, idempotent. A product the store does not
// sell is refused with {"error"}.
class StoreRoute {
 public:
  StoreRoute(PacketRoute& packets, AccountStore& accounts, std::set<std::string> products);
  // The ids of a product list file {"products": [{"id"}]}; none for a file that does not read.
  static std::set<std::string> ReadProductIds(const std::filesystem::path& file);

 private:
  std::string Answer(const std::string& userId, const std::string& command);

  AccountStore& _accounts;
  std::set<std::string> _products;
};

}  // namespace Lanternfold::Network::Testing
