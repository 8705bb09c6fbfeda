/*
 * Reads and writes one feature's part of the save. Parsing finds the section by key, reads both
 * ids and then hands the section to the feature's CustomParseData; an absent section or an
 * exception goes through InitDefaultData instead. Serializing runs the other way and ends with the
 * dictionary placed under the same key.
 */
#include "game/features/FeatureStorageManager.hpp"

#include <exception>

#include "framework/base/Log.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

// The feature's own fields are reset by parsing an empty dictionary, so CustomParseData must
// accept one without any of its keys.
void FeatureStorage::InitDefaultData() {
  LastScheduleHashId = 0;
  LastTutorialHashId = 0;
  CustomParseData(*MakeAttr<AttrDic>());
}

void FeatureStorage::OnPlayerParse(const AttrDic& playerData) {
  AttrPtr<Attr> node;
  if (!playerData.TryGet(Key(), node)) {
    InitDefaultData();
    return;
  }
  const AttrPtr<AttrDic> section = node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
  try {
    LastScheduleHashId = section->GetValue(KLastScheduleHashIdKey)->ToInt();
    LastTutorialHashId = section->GetValue(KLastScheduleTutorialIdKey)->ToInt();
    CustomParseData(*section);
  } catch (const std::exception& e) {
    // The ids may already hold saved values when the feature's part throws; the reset clears them
    // too, so no half-read section stays.
    Log::e("The saved section " + std::string(Key()) + " does not read: " + Engyn::ExceptionText(e));
    InitDefaultData();
  }
}

AttrPtr<AttrDic> FeatureStorage::SerializeData() const {
  AttrPtr<AttrDic> data = CustomSerializeData();
  if (!data) data = MakeAttr<AttrDic>();
  data->SetValue(KLastScheduleHashIdKey, LastScheduleHashId);
  data->SetValue(KLastScheduleTutorialIdKey, LastTutorialHashId);
  return data;
}

void FeatureStorage::OnPlayerSerialize(AttrDic& playerData) const {
  playerData.Set(Key(), SerializeData());
}

// StorageKey returns a temporary string, so a view of it would dangle; the cached copy keeps the
// view valid while this object lives.
std::string_view FeatureStorage::Key() const {
  if (_key.empty()) _key = StorageKey();
  return _key;
}

int32_t FeatureStorage::SaveOrder() const {
  return PlayerSaveOrder::Of(Key());
}
