// The test store's product list over any text: nothing throws, and every product kept has an id
// of the allowed form, texts within their bounds and a finite price that is not negative.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "framework/purchase/StoreAnswers.hpp"
#include "fuzz/FuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Lanternfold::Purchase::StoreAnswers;
  const auto products =
      StoreAnswers::ReadProducts(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!products) return 0;
  FuzzCheck(products->size() <= StoreAnswers::MaxProducts, "too many products kept");
  for (const auto& p : *products) {
    FuzzCheck(StoreAnswers::IsId(p.Id), "a product id of the wrong form was kept");
    FuzzCheck(p.Locale.size() <= StoreAnswers::MaxTextLength &&
                  p.Currency.size() <= StoreAnswers::MaxTextLength &&
                  p.FormattedPrice.size() <= StoreAnswers::MaxTextLength,
              "a text past its bound was kept");
    FuzzCheck(std::isfinite(p.Price) && p.Price >= 0, "a bad price was kept");
  }
  return 0;
}
