/*
 * Turns a configuration list into an ActionList by picking a parser for each element from its
 * "action" name. The table of parsers is filled once, in the constructor, and Parse only reads it.
 */
#include "game/store/ActionListParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/store/OfferActions.hpp"

using namespace Lanternfold::Attributes;

ActionListParser::ActionListParser(const std::shared_ptr<PlayerModel>& playerModel) {
  _parsers.emplace("unlock", std::make_shared<UnlockOfferActionParser>(playerModel));
  _parsers.emplace("remove_unlock", std::make_shared<RemoveUnlockOfferActionParser>(playerModel));
  _parsers.emplace("start_cooldown", std::make_shared<StartOfferCooldownActionParser>(playerModel));
}

std::shared_ptr<const ActionList> ActionListParser::Parse(const AttrPtr<Attr>& data) {
  std::vector<std::shared_ptr<OfferAction>> actions;
  // Anything but a list gives an empty ActionList, never null.
  if (!data || !data->IsList()) return std::make_shared<ActionList>();
  const auto list = data->AsList();
  actions.reserve(static_cast<size_t>(list->Count()));
  for (const auto& element : *list) {
    if (!element || !element->IsDic()) continue;
    const auto dic = element->AsDic();
    // For [5, {"action": "unlock"}, {"action": "other"}] the number and the unknown name are
    // dropped, and one action is added.
    auto it = _parsers.find(dic->GetValue("action")->ToString());
    if (it != _parsers.end()) actions.push_back(it->second->Parse(*dic));
  }
  return std::make_shared<ActionList>(std::move(actions));
}
