/*
 * Builds the offer list together with an index from product id to list position, which lookups
 * then use.
 */
#include "game/store/OffersModel.hpp"

#include "framework/base/Log.hpp"

OffersModel::OffersModel(OfferGlobals globals, std::vector<std::shared_ptr<const Offer>> offers)
    : _globals(std::move(globals)) {
  _offers.reserve(offers.size());
  for (auto& offer : offers) {
    if (!offer) continue;
    if (_index.contains(offer->ProductId())) {
      Lanternfold::Base::Log::e("ERROR: Duplicated offer id: " + offer->ProductId());
      continue;
    }
    // The size before the push is the new offer's position: the third one kept gets 2.
    _index.emplace(offer->ProductId(), _offers.size());
    _offers.push_back(std::move(offer));
  }
}

std::shared_ptr<const Offer> OffersModel::TryGetOffer(std::string_view productId) const {
  auto it = _index.find(std::string(productId));
  return it == _index.end() ? nullptr : _offers[it->second];
}
