// The saved "store_history" over any JSON: nothing throws, at most the bound of granted
// transactions is kept, each a short text, every product id once, and what is written reads back
// the same.
#include <cstdint>
#include <exception>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "game/store/StoreHistoryParser.hpp"

// Parses the bytes as JSON, turns the result into a history, checks its bounds, then serializes it
// and reads that back with the same parser to compare the two. Bytes that are not JSON end the run
// early and count as no finding. The try block covers the JSON parse alone, so an exception from
// the history parser itself escapes and stops the fuzzer as a failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Lanternfold;
  Attributes::AttrPtr<Attributes::Attr> section;
  try {
    section =
        Attributes::JsonAttrParser().ParseString(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const std::exception&) {
    return 0;
  }
  StoreHistoryParser parser;
  auto history = parser.Deserialize(section);
  FuzzCheck(history->GrantedTransactions().size() <= StoreHistory::MaxTransactions,
            "too many transactions kept");
  // The bound is inclusive: a size of 128 passes and 129 fails.
  for (const auto& id : history->GrantedTransactions())
    FuzzCheck(!id.empty() && id.size() <= 128, "a transaction id past its bound was kept");
  auto again = parser.Deserialize(parser.Serialize(*history));
  FuzzCheck(again->GrantedTransactions() == history->GrantedTransactions(),
            "the transactions do not read back");
  const auto& before = history->GetEnumerator();
  const auto& after = again->GetEnumerator();
  FuzzCheck(before.size() == after.size(), "the products do not read back");
  // The index stays below both sizes, so neither list is read past its end.
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const ProductHistory& a = before[i].second;
    const ProductHistory& b = after[i].second;
    // Entries are matched by position, so a round trip that changed only the order of the products
    // fails too.
    FuzzCheck(before[i].first == after[i].first && a.PurchaseAmount == b.PurchaseAmount &&
                  a.Shown == b.Shown && a.LastPurchaseTs == b.LastPurchaseTs &&
                  a.LastTimeOfferStartTs == b.LastTimeOfferStartTs &&
                  a.LastTimeOfferTriggerTs == b.LastTimeOfferTriggerTs,
              "a product's history does not read back");
    for (size_t j = 0; j < i; ++j) FuzzCheck(before[j].first != before[i].first, "a product id kept twice");
  }
  return 0;
}
