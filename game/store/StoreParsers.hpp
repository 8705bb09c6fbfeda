#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/StoreModel.hpp"

// The readers of the store section "store_v312": each takes the whole section.
template <class T>
using StoreSectionParser = std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<T>>;

// "items": product id to the reward its row configures ("enabled", "rewards"), in row order.
class PurchaseRewardsParser : public Engyn::Object,
                              public Lanternfold::Attributes::IAttrObjParser<StoreModel::Rewards> {
 public:
  explicit PurchaseRewardsParser(
      std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<IResourcesReward>>>
          rewardParser)
      : _rewardParser(std::move(rewardParser)) {}
  StoreModel::Rewards Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<IResourcesReward>>> _rewardParser;
};

// "store_items_display_data": each row's plain store item.
class StoreItemDisplayDataParser : public Engyn::Object,
                                   public Lanternfold::Attributes::IAttrObjParser<StoreModel::StoreItems> {
 public:
  explicit StoreItemDisplayDataParser(std::shared_ptr<StoreModel> model) : _model(std::move(model)) {}
  StoreModel::StoreItems Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<StoreModel> _model;
};

// "offer_items_display_data": each row's offer item.
class OfferItemDisplayDataParser : public Engyn::Object,
                                   public Lanternfold::Attributes::IAttrObjParser<StoreModel::OfferItems> {
 public:
  explicit OfferItemDisplayDataParser(std::shared_ptr<StoreModel> model) : _model(std::move(model)) {}
  StoreModel::OfferItems Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<StoreModel> _model;
};

// "timed_offers_display_data": each row's timed offer item, with its button picture, discount
// and popup visuals id.
class TimedOfferItemDisplayDataParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<StoreModel::TimedOfferItems> {
 public:
  explicit TimedOfferItemDisplayDataParser(std::shared_ptr<StoreModel> model) : _model(std::move(model)) {}
  StoreModel::TimedOfferItems Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<StoreModel> _model;
};

// "timed_offers_popup_display_data": the popup visuals by their "id" (the "default" row serves
// offers that name none or an unknown one).
class TimedOfferPopupDisplayDataParser
    : public Engyn::Object,
      public Lanternfold::Attributes::IAttrObjParser<StoreModel::TimedOfferPopups> {
 public:
  TimedOfferPopupDisplayDataParser() = default;
  explicit TimedOfferPopupDisplayDataParser(std::shared_ptr<StoreModel> model) : _model(std::move(model)) {}
  StoreModel::TimedOfferPopups Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<StoreModel> _model;
};
