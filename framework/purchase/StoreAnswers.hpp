#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/purchase/Product.hpp"
#include "framework/purchase/PurchaseTypes.hpp"

namespace Lanternfold::Purchase {

// Readers of what the test store and the back end send: each answers none for what does not read,
// and bounds every count and text before keeping it.
class StoreAnswers {
 public:
  static constexpr size_t MaxProducts = 500;
  static constexpr size_t MaxPending = 100;
  static constexpr size_t MaxIdLength = 128;
  static constexpr size_t MaxTextLength = 256;

  // {"products": [{"id", "locale", "price", "currency", "formatted_price"}]}: rows without an id or
  // with a text past its bound are left out; none when the document does not read or has too many.
  static std::optional<std::vector<Product>> ReadProducts(std::string_view json);
  // "store.purchase"'s answer {"transaction_id", "receipt", "ts"} for that product.
  static std::optional<PurchaseRecord> ReadPurchase(const Attributes::AttrPtr<Attributes::Attr>& response,
                                                    const std::string& productId);
  // "store.pending"'s answer {"transactions": [{"transaction_id", "product_id", "receipt"}]}.
  static std::optional<std::vector<PurchaseRecord>> ReadPending(
      const Attributes::AttrPtr<Attributes::Attr>& response);
  struct Verdict {
    bool valid = false;
    bool finished = false;
  };
  // "store.verify"'s answer {"valid", "state": "pending" | "finished"}.
  static std::optional<Verdict> ReadVerdict(const Attributes::AttrPtr<Attributes::Attr>& response);

  // A product or transaction id: 1 to MaxIdLength characters of letters, digits, '.', '_' and '-'.
  static bool IsId(std::string_view text);
  // A receipt: 32 lower-case hexadecimal digits.
  static bool IsReceipt(std::string_view text);
};

}  // namespace Lanternfold::Purchase
