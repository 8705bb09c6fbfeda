#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParsers.hpp"

class PlayerModel;

// Fills the store model it was given from the "store_v312" section, in place: the rewards first
// (the display parsers look them up), then the order and subscriptions from "items", then the
// display tables and the offers. A store id twice in one list fails the parse.
class StoreParser : public Engyn::Object,
                    public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<StoreModel>> {
 public:
  StoreParser(std::shared_ptr<StoreModel> model, StoreSectionParser<StoreModel::Rewards> rewards,
              StoreSectionParser<StoreModel::StoreItems> storeItems,
              StoreSectionParser<StoreModel::OfferItems> offerItems,
              StoreSectionParser<StoreModel::TimedOfferItems> timedOfferItems,
              StoreSectionParser<StoreModel::TimedOfferPopups> timedOfferPopups,
              StoreSectionParser<std::shared_ptr<OffersModel>> offers);
  // With the catalogue's own parsers and the offers'; the offers' rules and actions read the
  // player's data.
  explicit StoreParser(std::shared_ptr<StoreModel> model,
                       const std::shared_ptr<PlayerModel>& player = nullptr);

  std::shared_ptr<StoreModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<StoreModel> _model;
  StoreSectionParser<StoreModel::Rewards> _rewards;
  StoreSectionParser<StoreModel::StoreItems> _storeItems;
  StoreSectionParser<StoreModel::OfferItems> _offerItems;
  StoreSectionParser<StoreModel::TimedOfferItems> _timedOfferItems;
  StoreSectionParser<StoreModel::TimedOfferPopups> _timedOfferPopups;
  StoreSectionParser<std::shared_ptr<OffersModel>> _offers;
};
