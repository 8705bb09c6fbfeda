/*
 * Declares the parser that maps action names to OfferActionParser objects, to which it leaves the
 * reading of each element.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/ActionList.hpp"
#include "platform/engyn/core/Object.hpp"

class PlayerModel;

// An offer's "at_end_actions": a list of {"action", "offer"}; an unknown action is skipped.
class ActionListParser : public Engyn::Object,
                         public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const ActionList>> {
 public:
  // The player model is handed to each action parser; this class keeps no pointer of its own.
  explicit ActionListParser(const std::shared_ptr<PlayerModel>& playerModel);
  std::shared_ptr<const ActionList> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::map<std::string, std::shared_ptr<OfferActionParser>, std::less<>> _parsers;
};
