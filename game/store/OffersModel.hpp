#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/store/Offer.hpp"
#include "platform/engyn/core/Object.hpp"

// The timed offers' configuration: the globals and the offers, in configuration order, one per
// product id (the first wins). Empty until the offers are read.
class OffersModel : public Engyn::Object {
 public:
  struct OfferGlobals {
    std::set<int32_t> EnabledGroups;
    int32_t MaxOffers = 0;
    int64_t PurchaseCooldown = 0;
  };

  OffersModel() = default;
  OffersModel(OfferGlobals globals, std::vector<std::shared_ptr<const Offer>> offers);

  int32_t MaxOffers() const { return _globals.MaxOffers; }
  int64_t PurchaseCooldown() const { return _globals.PurchaseCooldown; }
  const std::vector<std::shared_ptr<const Offer>>& GetOffersEnumerator() const { return _offers; }
  // Null when there is none.
  std::shared_ptr<const Offer> TryGetOffer(std::string_view productId) const;
  const std::set<int32_t>& GetValidOfferGroups() const { return _globals.EnabledGroups; }
  bool IsValidOfferGroup(int32_t group) const { return _globals.EnabledGroups.contains(group); }

 private:
  OfferGlobals _globals;
  std::vector<std::shared_ptr<const Offer>> _offers;
  std::unordered_map<std::string, size_t> _index;
};

class IOffersModelProvider {
 public:
  virtual ~IOffersModelProvider() = default;
  virtual const std::shared_ptr<OffersModel>& Offers() const = 0;
};
