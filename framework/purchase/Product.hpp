#pragma once
#include <string>
#include <utility>

namespace Lanternfold::Purchase {

// A product as the store lists it: its id, its title in the store's language and its price.
struct Product {
  Product() = default;
  // Only the id: what the game knows of a product before the store lists it.
  Product(std::string id) : Id(std::move(id)) {}  // NOLINT(google-explicit-constructor)
  Product(std::string id, std::string locale, float price, std::string currency, std::string formattedPrice)
      : Id(std::move(id)),
        Locale(std::move(locale)),
        Price(price),
        Currency(std::move(currency)),
        FormattedPrice(std::move(formattedPrice)) {}

  std::string Id;
  std::string Locale;
  float Price = 0.f;
  std::string Currency;
  std::string FormattedPrice;
};

}  // namespace Lanternfold::Purchase
