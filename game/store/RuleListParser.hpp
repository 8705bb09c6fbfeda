#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/store/IRuleParser.hpp"
#include "game/store/RuleList.hpp"

class PlayerModel;

// An offer's "rules": a list of dictionaries, every key of which is one rule read by the parser
// registered under it; a key without one gives a rule that never holds.
class RuleListParser : public Engyn::Object,
                       public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<const RuleList>> {
 public:
  explicit RuleListParser(const std::shared_ptr<PlayerModel>& playerModel);

  void AddParser(std::shared_ptr<IRuleParser> parser);
  std::shared_ptr<const RuleList> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;

 private:
  std::shared_ptr<IRuleParser> _defaultParser;
  std::map<std::string, std::shared_ptr<IRuleParser>, std::less<>> _ruleParsers;
};
