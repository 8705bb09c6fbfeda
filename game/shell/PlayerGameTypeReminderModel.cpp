/*
 * Keeps one reminder timestamp for each game type and moves them to and from the player document.
 * The list is filled when the object is built, and the other methods update or read its entries
 * without adding new ones.
 */
#include "game/shell/PlayerGameTypeReminderModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/shell/GameTypeUtils.hpp"

using namespace Lanternfold::Attributes;

PlayerGameTypeReminderModel::PlayerGameTypeReminderModel() {
  for (const auto& entry : Lanternfold::Utils::EnumUtils<GameType>::Entries())
    _lastReminded.emplace_back(entry.Value, 0);
}

// Delegating first is required: the loop below just fills entries that already exist, so an empty
// list would load nothing.
PlayerGameTypeReminderModel::PlayerGameTypeReminderModel(const AttrDic& dataDic)
    : PlayerGameTypeReminderModel() {
  AttrPtr<AttrDic> section = dataDic.Get(kKey)->AsDic();
  AttrPtr<AttrDic> stamps = section->Get(kLastRemindedKey)->AsDic();
  // Stored keys that match no current game type are ignored, and the next Serialize leaves them
  // out.
  for (auto& [type, stamp] : _lastReminded) stamp = stamps->GetValue(GameTypeUtils::ToKey(type))->ToLong();
}

void PlayerGameTypeReminderModel::Serialize(AttrDic& attrDic) const {
  auto stamps = MakeAttr<AttrDic>();
  // Types never reminded are written too, with 0.
  for (const auto& [type, stamp] : _lastReminded) stamps->SetValue(GameTypeUtils::ToKey(type), stamp);
  auto section = MakeAttr<AttrDic>();
  section->Set(kLastRemindedKey, stamps);
  attrDic.Set(kKey, section);
}

int64_t PlayerGameTypeReminderModel::GetLastReminded(GameType gameType) const {
  for (const auto& [type, stamp] : _lastReminded)
    if (type == gameType) return stamp;
  return 0;
}

// A type outside the enumeration matches no entry and is silently ignored.
void PlayerGameTypeReminderModel::SetLastReminded(GameType gameType, int64_t timestamp) {
  for (auto& [type, stamp] : _lastReminded)
    if (type == gameType) stamp = timestamp;
}
