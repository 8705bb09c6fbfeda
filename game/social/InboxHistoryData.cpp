/*
 * Converts the claimed ids between the saved attribute tree and a plain vector. Serialize writes
 * the key that the constructor reads, so order and repeats survive saving and loading.
 */
#include "game/social/InboxHistoryData.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

InboxHistoryData::InboxHistoryData(const AttrPtr<Attr>& data) {
  if (!data) return;
  AttrPtr<AttrList> list = data->AsDic()->Get(kClaimedInboxMessagesKey)->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) ClaimedInboxMessages.push_back(list->GetValue(i)->ToString());
}

// With nothing claimed the key is still written, holding an empty list.
AttrPtr<Attr> InboxHistoryData::Serialize() const {
  auto list = MakeAttr<AttrList>();
  for (const auto& id : ClaimedInboxMessages) list->AddValue(id);
  auto out = MakeAttr<AttrDic>();
  out->Set(kClaimedInboxMessagesKey, list);
  return out;
}
