/*
 * Converts the store history to and from its saved attribute tree. Deserialize gathers the
 * products, builds the history from them, then replays the transaction ids through RecordGranted,
 * so that its duplicate check and size limit apply to loaded data too. Serialize walks products
 * and ids in stored order, which keeps the oldest ids first and lets the next load drop the right
 * ones.
 */
#include "game/store/StoreHistoryParser.hpp"

#include <unordered_set>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {
constexpr std::string_view kProducts = "products";
constexpr std::string_view kId = "id";
constexpr std::string_view kHistory = "history";
constexpr std::string_view kTransactions = "transactions";
// Measured in bytes of the string, not in characters; Deserialize skips longer ids.
constexpr size_t MaxIdLength = 128;
}  // namespace

// Never returns null: absent data, or data that is not a dictionary, gives an empty history.
std::shared_ptr<StoreHistory> StoreHistoryParser::Deserialize(const AttrPtr<Attr>& data) const {
  if (!data || !data->IsDic()) return std::make_shared<StoreHistory>();
  const auto dic = data->AsDic();
  std::vector<StoreHistory::Entry> entries;
  std::unordered_set<std::string> seen;
  AttrPtr<Attr> products;
  if (dic->TryGet(kProducts, products) && products && products->IsList()) {
    const auto list = products->AsList();
    for (const auto& item : *list) {
      if (!item || !item->IsDic()) continue;
      const auto product = item->AsDic();
      std::string id = product->GetValue(kId)->ToString();
      // The StoreHistory constructor would drop a repeat as well, but silently; catching it here
      // gets it logged.
      if (!seen.insert(id).second) {
        Log::e("Error: Duplicated product store history: " + id);
        continue;
      }
      entries.emplace_back(std::move(id), _productHistoryParser.Deserialize(product->Get(kHistory)));
    }
  }
  auto history = std::make_shared<StoreHistory>(std::move(entries));
  AttrPtr<Attr> transactions;
  if (dic->TryGet(kTransactions, transactions) && transactions && transactions->IsList()) {
    const auto items = transactions->AsList();
    const int32_t count = items->Count();
    // Only the tail of the list is read: with 130 saved ids and a limit of 100, reading starts at
    // index 30. Unusable items within that tail are skipped and not replaced by earlier ones.
    const int32_t first = count > static_cast<int32_t>(StoreHistory::MaxTransactions)
                              ? count - static_cast<int32_t>(StoreHistory::MaxTransactions)
                              : 0;
    for (int32_t i = first; i < count; ++i) {
      const auto item = items->Get(i);
      if (!item || !item->IsValue()) continue;
      const std::string id = item->AsValue()->ToString();
      if (!id.empty() && id.size() <= MaxIdLength) history->RecordGranted(id);
    }
  }
  return history;
}

AttrPtr<Attr> StoreHistoryParser::Serialize(const StoreHistory& history) const {
  auto dic = MakeAttr<AttrDic>();
  auto products = MakeAttr<AttrList>();
  for (const auto& [id, productHistory] : history.GetEnumerator()) {
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue(kId, id);
    // Every entry is written, including the blank ones that a getter added for an unknown product.
    entry->Set(kHistory, _productHistoryParser.Serialize(productHistory));
    products->Add(entry);
  }
  dic->Set(kProducts, products);
  if (!history.GrantedTransactions().empty()) {
    auto list = MakeAttr<AttrList>();
    for (const auto& id : history.GrantedTransactions()) list->AddValue(id);
    dic->Set(kTransactions, list);
  }
  return dic;
}
