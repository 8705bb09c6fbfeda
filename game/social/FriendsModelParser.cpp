/*
 * Converts the friends model to and from its save section. Reading starts from an empty model and
 * fills it key by key, so a missing or malformed part leaves its default and does not stop the
 * rest. Writing builds the same five keys from the model, and both directions go through small
 * list helpers that keep the order of ids.
 */
#include "game/social/FriendsModelParser.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// The texts of a list's elements, in order; anything but a list gives none.
std::vector<std::string> Texts(const AttrDic& dic, const char* key) {
  std::vector<std::string> texts;
  const AttrPtr<Attr> node = dic.Get(key);
  if (!node || !node->IsList()) return texts;
  const AttrPtr<AttrList> list = node->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) texts.push_back(list->GetValue(i)->ToString());
  return texts;
}

// Appends to a list that the caller owns and searches it before each append, so the first
// occurrence fixes an id's place: "5", "7", "5" gives "5", "7" and one log line. The search is
// linear, so the cost grows with the square of the list's length.
void ReadUnique(const AttrDic& dic, const char* key, const char* duplicatedText,
                std::vector<std::string>& into) {
  for (auto& id : Texts(dic, key)) {
    if (FriendsModel::Contains(into, id)) {
      Log::e(duplicatedText + Engyn::LoggedText(id));
      continue;
    }
    into.push_back(std::move(id));
  }
}

AttrPtr<AttrList> ListOf(const std::vector<std::string>& ids) {
  auto list = MakeAttr<AttrList>();
  for (const auto& id : ids) list->AddValue(id);
  return list;
}

}  // namespace

FriendsModel FriendsModelParser::Deserialize(const AttrPtr<Attr>& data) {
  FriendsModel model;
  if (!data || !data->IsDic()) return model;
  const AttrPtr<AttrDic> dic = data->AsDic();
  ReadUnique(*dic, _kCustomFriendsKey, DuplicatedFriendText, model.CustomFriendIds());
  ReadUnique(*dic, _kBlockedUsersKey, DuplicatedBlockedText, model.BlockedUserIds());
  const AttrPtr<Attr> history = dic->Get(_kMatchHistoryKey);
  if (history && history->IsDic()) {
    const AttrPtr<AttrDic> scores = history->AsDic();
    for (const auto& [id, node] : *scores) {
      std::string key(id);
      if (model.FriendsMatchHistory.count(key)) {
        Log::e(DuplicatedHistoryText + Engyn::LoggedText(key));
        continue;
      }
      // The scores start at 0 and are read by position, so a list holding just "3" gives 3 wins
      // and 0 losses. An entry that is no list still gets a 0 to 0 record.
      int32_t wins = 0, losses = 0;
      if (node && node->IsList()) {
        const AttrPtr<AttrList> score = node->AsList();
        if (score->Count() > 0) wins = score->GetValue(0)->ToInt();
        if (score->Count() > 1) losses = score->GetValue(1)->ToInt();
      }
      model.FriendsMatchHistory.emplace(std::move(key), FriendMatchHistory(wins, losses));
    }
  }
  model.SetImportedInvited(dic->GetValue(_kImportedInvitedKey)->ToBool());
  // Record fills both the ordered list and the set used for lookups, so ids must enter through it
  // to keep the two in step.
  for (auto& id : Texts(*dic, _kRecordedFriendsKey))
    if (!model.Record(id)) Log::e(DuplicatedRecordedText + Engyn::LoggedText(id));
  return model;
}

AttrPtr<AttrDic> FriendsModelParser::Serialize(const FriendsModel& friendsData) {
  auto dic = MakeAttr<AttrDic>();
  dic->Set(_kCustomFriendsKey, ListOf(friendsData.CustomFriendIds()));
  dic->Set(_kBlockedUsersKey, ListOf(friendsData.BlockedUserIds()));
  auto history = MakeAttr<AttrDic>();
  for (const auto& [id, score] : friendsData.FriendsMatchHistory) {
    auto pair = MakeAttr<AttrList>();
    // The position carries the meaning: 3 wins and 1 loss become "3", "1", and Deserialize reads
    // them back by index.
    pair->AddValue(std::to_string(score.Wins));
    pair->AddValue(std::to_string(score.Losses));
    history->Set(id, pair);
  }
  dic->Set(_kMatchHistoryKey, history);
  dic->SetValue(_kImportedInvitedKey, friendsData.ImportedInvited());
  dic->Set(_kRecordedFriendsKey, ListOf(friendsData.RecordedFriendIds()));
  return dic;
}
