/*
 * Turns the invite history into the attribute tree that is saved and back again. Reading swaps a
 * missing or wrongly typed dictionary for an empty one, collects the entries, and builds the model
 * from them before filling in its two plain fields. Writing walks the model in filing order, so
 * that order survives a save and a load.
 */
#include "game/social/InviteHistoryModelParser.hpp"

#include <string>
#include <unordered_set>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

AttrPtr<AttrDic> DicOrEmpty(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
}

}  // namespace

std::shared_ptr<InviteHistoryModel> InviteHistoryModelParser::Deserialize(const AttrPtr<Attr>& data) {
  const AttrPtr<AttrDic> section = DicOrEmpty(data);
  InviteHistoryModel::Entries entries;
  std::unordered_set<std::string> seen;
  const AttrPtr<Attr> list = section->Get(_kInvitedPlayersListKey);
  if (list && list->IsList()) {
    for (const auto& element : *list->AsList()) {
      // Not an entry at all: nothing to count.
      if (!element || !element->IsDic()) continue;
      const AttrPtr<AttrDic> entry = element->AsDic();
      std::string playerId = entry->GetValue(_kPlayerIdKey)->ToString();
      // Checked here although the model's constructor also leaves repeats out, because here the
      // log can name the id. The set takes a copy, which leaves playerId intact for the move
      // below.
      if (!seen.insert(playerId).second) {
        Log::e(DuplicatedPlayerIdText + Engyn::LoggedText(playerId));
        continue;
      }
      // Two levels share one key: the entry's "payload" is the stored message, and the message's
      // own "payload" lies inside it. The message constructor needs both.
      const AttrPtr<AttrDic> stored = DicOrEmpty(entry->Get(_kPayloadKey));
      const AttrPtr<AttrDic> payload = DicOrEmpty(stored->Get(_kPayloadKey));
      entries.emplace_back(std::move(playerId), std::make_shared<InviteInboxMessage>(*stored, *payload));
    }
  }
  auto model = std::make_shared<InviteHistoryModel>(entries);
  model->ReferrerId = section->GetValue(_kReferrerIdKey)->ToString();
  model->LastRewardMilestone = section->GetValue(_kLastRewardKey)->ToInt();
  return model;
}

AttrPtr<Attr> InviteHistoryModelParser::Serialize(const InviteHistoryModel& inviteHistoryData) {
  auto list = MakeAttr<AttrList>();
  for (const auto& [playerId, message] : inviteHistoryData) {
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue(_kPlayerIdKey, playerId);
    entry->Set(_kPayloadKey, message->Serialize());
    list->Add(entry);
  }
  auto section = MakeAttr<AttrDic>();
  section->Set(_kInvitedPlayersListKey, list);
  section->SetValue(_kReferrerIdKey, inviteHistoryData.ReferrerId);
  section->SetValue(_kLastRewardKey, inviteHistoryData.LastRewardMilestone);
  return section;
}
