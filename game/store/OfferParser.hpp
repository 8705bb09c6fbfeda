#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/ActionList.hpp"
#include "game/store/Offer.hpp"
#include "game/store/OffersModel.hpp"
#include "game/store/RuleList.hpp"
#include "platform/engyn/core/Object.hpp"

// One row of "offers_config". "rules" and "at_end_actions" are read as a dictionary and then
// as the list of its values, so a JSON list and a JSON object of the same elements read alike.
class OfferParser : public Engyn::Object,
                    public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const Offer>> {
 public:
  using RulesParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const RuleList>>;
  using ActionsParser = Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const ActionList>>;

  OfferParser(std::shared_ptr<RulesParser> rulesParser, std::shared_ptr<ActionsParser> actionsParser)
      : _rulesParser(std::move(rulesParser)), _actionsParser(std::move(actionsParser)) {}
  std::shared_ptr<const Offer> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<RulesParser> _rulesParser;
  std::shared_ptr<ActionsParser> _actionsParser;
};

// "offers_globals" and "offers_config" of the store section.
class OffersModelParser : public Engyn::Object,
                          public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<OffersModel>> {
 public:
  explicit OffersModelParser(
      std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const Offer>>> offerParser)
      : _offerParser(std::move(offerParser)) {}
  std::shared_ptr<OffersModel> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  static OffersModel::OfferGlobals ParseGlobals(const Lanternfold::Attributes::AttrDic& data);
  std::vector<std::shared_ptr<const Offer>> ParseOffers(const Lanternfold::Attributes::AttrDic& data);

  std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const Offer>>> _offerParser;
};
