/*
 * Turns the shipped product list and the back end's answers into typed records, checking every
 * field on the way. A reader returns none when the answer as a whole has the wrong shape or too
 * many rows. In the two lists a bad row is skipped and the good ones are kept, so an empty list is
 * a readable answer and differs from none. Text and Dic do the shared checks of presence, kind and
 * length.
 */
#include "framework/purchase/StoreAnswers.hpp"

#include <cmath>
#include <exception>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"

namespace Lanternfold::Purchase {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;

namespace {

// A text value under the key, none when it is missing, not a value or too long.
std::optional<std::string> Text(const AttrDic& dic, std::string_view key, size_t bound) {
  AttrPtr<Attr> node;
  if (!dic.TryGet(key, node) || !node || !node->IsValue()) return std::nullopt;
  std::string text = node->AsValue()->ToString();
  // The bound counts bytes, and a text of just that length passes.
  if (text.size() > bound) return std::nullopt;
  return text;
}

// Gives null both for a missing node and for one of another kind, so callers need a single check.
AttrPtr<AttrDic> Dic(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : AttrPtr<AttrDic>();
}

// The product id is the caller's: the requested one for a purchase, the row's own for a pending
// transaction.
std::optional<PurchaseRecord> ReadRecord(const AttrDic& row, const std::string& productId) {
  auto transaction = Text(row, "transaction_id", StoreAnswers::MaxIdLength);
  auto receipt = Text(row, "receipt", StoreAnswers::MaxTextLength);
  if (!transaction || !receipt || !StoreAnswers::IsId(*transaction) || !StoreAnswers::IsReceipt(*receipt))
    return std::nullopt;
  return PurchaseRecord{productId, *transaction, *receipt};
}

}  // namespace

bool StoreAnswers::IsId(std::string_view text) {
  if (text.empty() || text.size() > MaxIdLength) return false;
  for (char c : text) {
    // The ranges are spelled out, so the locale plays no part: "tx_12.a-3" passes, "tx 12" does
    // not.
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool StoreAnswers::IsReceipt(std::string_view text) {
  // Exactly 32 digits of lower-case hex; the same text in upper case is refused.
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::optional<std::vector<Product>> StoreAnswers::ReadProducts(std::string_view json) {
  AttrPtr<Attr> parsed;
  try {
    // A parser exception becomes none, so bad JSON looks to the caller like any other unreadable
    // list.
    parsed = Attributes::JsonAttrParser().ParseString(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  auto root = Dic(parsed);
  if (!root) return std::nullopt;
  AttrPtr<Attr> list;
  if (!root->TryGet("products", list) || !list || !list->IsList()) return std::nullopt;
  const auto items = list->AsList();
  // Too long a list is refused whole, not cut short.
  if (static_cast<size_t>(items->Count()) > MaxProducts) return std::nullopt;
  std::vector<Product> products;
  for (const auto& item : *items) {
    auto row = Dic(item);
    if (!row) continue;
    auto id = Text(*row, "id", MaxIdLength);
    if (!id || !IsId(*id)) continue;
    auto locale = Text(*row, "locale", MaxTextLength);
    auto currency = Text(*row, "currency", MaxTextLength);
    auto formatted = Text(*row, "formatted_price", MaxTextLength);
    AttrPtr<Attr> priceNode;
    if (!locale || !currency || !formatted || !row->TryGet("price", priceNode) || !priceNode ||
        !priceNode->IsValue())
      continue;
    const double price = priceNode->AsValue()->ToDouble();
    // NaN compares false with both limits, so isfinite has to catch it. Zero and 1e9 themselves
    // pass. The check is made on the double, before the narrowing to float, which can round:
    // 16777217 becomes 16777216.
    if (!std::isfinite(price) || price < 0 || price > 1e9) continue;
    products.emplace_back(*id, *locale, static_cast<float>(price), *currency, *formatted);
  }
  return products;
}

std::optional<PurchaseRecord> StoreAnswers::ReadPurchase(const AttrPtr<Attr>& response,
                                                         const std::string& productId) {
  auto dic = Dic(response);
  if (!dic) return std::nullopt;
  return ReadRecord(*dic, productId);
}

std::optional<std::vector<PurchaseRecord>> StoreAnswers::ReadPending(const AttrPtr<Attr>& response) {
  auto dic = Dic(response);
  if (!dic) return std::nullopt;
  AttrPtr<Attr> list;
  if (!dic->TryGet("transactions", list) || !list || !list->IsList()) return std::nullopt;
  const auto items = list->AsList();
  if (static_cast<size_t>(items->Count()) > MaxPending) return std::nullopt;
  std::vector<PurchaseRecord> records;
  for (const auto& item : *items) {
    auto row = Dic(item);
    if (!row) continue;
    auto product = Text(*row, "product_id", MaxIdLength);
    if (!product || !IsId(*product)) continue;
    // Repeated transaction ids are kept here; LocalStoreService drops them when it delivers.
    if (auto record = ReadRecord(*row, *product)) records.push_back(std::move(*record));
  }
  return records;
}

std::optional<StoreAnswers::Verdict> StoreAnswers::ReadVerdict(const AttrPtr<Attr>& response) {
  auto dic = Dic(response);
  if (!dic) return std::nullopt;
  AttrPtr<Attr> valid;
  if (!dic->TryGet("valid", valid) || !valid || !valid->IsValue()) return std::nullopt;
  auto state = Text(*dic, "state", MaxIdLength);
  // A state other than these two voids the whole verdict, even when valid is true. With valid
  // true, "pending" gives {true, false} and "finished" gives {true, true}.
  if (!state || (*state != "pending" && *state != "finished")) return std::nullopt;
  return Verdict{valid->AsValue()->ToBool(), *state == "finished"};
}

}  // namespace Lanternfold::Purchase
