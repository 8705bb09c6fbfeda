/*
 * Turns the attribute into a purchase price; null data gives an empty product id, a missing
 * factory a cost without delegate.
 */
#include "game/model/PurchaseCostParser.hpp"

#include "framework/attributes/AttrValue.hpp"

std::shared_ptr<ICost> PurchaseCostParser::Parse(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) {
  std::string productId = data ? data->AsValue()->ToString() : std::string();
  if (!_factory) return std::make_shared<PurchaseCost>(std::move(productId), nullptr);
  return _factory->CreatePurchaseCost(productId);
}
