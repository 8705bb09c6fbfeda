/*
 * Moves the popup's state between the save section, the device preference and the public fields.
 * Read replaces every field from the document and keeps the raw section; Write then hands over to
 * Serialize, which updates that section, places it in the outgoing document and stores the
 * preference. A Read has to come before Write, or Write leaves document and preferences alone.
 */
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "platform/engyn/app/Prefs.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

constexpr const char* Tag = "Notifications";

// The value under the key when it is of the kind; none (with a warning for a wrong kind) else.
AttrPtr<AttrValue> Read(const AttrDic& section, std::string_view key, bool number) {
  // A missing node and an EMPTY value both count as absent and give no warning. INT and LONG are
  // both accepted as numbers.
  const AttrPtr<Attr> node = section.Get(key);
  if (!node || (node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::EMPTY)) return {};
  if (node->IsValue()) {
    AttrPtr<AttrValue> value = node->AsValue();
    const AttrValueType type = value->AttrValueType();
    const bool whole = type == AttrValueType::INT || type == AttrValueType::LONG;
    if (number ? whole : type == AttrValueType::BOOL) return value;
  }
  Log::w(Tag, "\"game_notification\"." + std::string(key) + " is of the wrong kind: default");
  return {};
}

}  // namespace

int32_t GameNotificationPlayerModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void GameNotificationPlayerModel::Read(const AttrDic& document) {
  _section = RawPlayerSection(document, kKey);
  // Only a stored 1 counts as accepted; other numbers read as false.
  Accepted = Engyn::Prefs::Current().GetInt(kAcceptedPrefsKey) == 1;
  // Reset first, so that a second parse of a save without these keys does not keep the earlier
  // values.
  Rewarded = false;
  TimestampToAppear = 0;
  LevelToAppear = 0;
  // Set before the early return below, so a save without a usable section still allows a later
  // Write.
  _read = true;
  const AttrPtr<Attr> section = _section.Value();
  if (!section || !section->IsDic()) {
    if (_section.HasValue()) Log::w(Tag, "\"game_notification\" is not a dictionary: defaults");
    return;
  }
  const AttrPtr<AttrDic> dic = section->AsDic();
  // The leading :: is needed: inside this class, plain Read names the member and hides the helper
  // above.
  if (auto v = ::Read(*dic, kRewardedKey, false)) Rewarded = v->ToBool();
  if (auto v = ::Read(*dic, kTimestampToAppearKey, true)) TimestampToAppear = v->ToLong();
  if (auto v = ::Read(*dic, kLevelToAppearKey, true)) {
    const int64_t level = v->ToLong();
    // Clamped rather than cut: 3000000000 becomes 2147483647, where a plain cast would give a
    // negative level.
    LevelToAppear = level > INT32_MAX   ? INT32_MAX
                    : level < INT32_MIN ? INT32_MIN
                                        : static_cast<int32_t>(level);
  }
}

void GameNotificationPlayerModel::Write(AttrDic& document) const {
  // Without this check an unread model would store its default Accepted as 0 over the device's
  // answer.
  if (_read) Serialize(document);
}

void GameNotificationPlayerModel::Serialize(AttrDic& attrDic) const {
  const AttrPtr<Attr> kept = _section.Value();
  AttrPtr<AttrDic> section = kept && kept->IsDic() ? kept->AsDic() : MakeAttr<AttrDic>();
  // A default is still written when the key exists, so a stored true can go back to false.
  if (Rewarded || section->ContainsKey(kRewardedKey)) section->SetValue(kRewardedKey, Rewarded);
  if (TimestampToAppear != 0 || section->ContainsKey(kTimestampToAppearKey))
    section->SetValue(kTimestampToAppearKey, TimestampToAppear);
  if (LevelToAppear != 0 || section->ContainsKey(kLevelToAppearKey))
    section->SetValue(kLevelToAppearKey, LevelToAppear);
  attrDic.Set(kKey, section);
  Engyn::Prefs::Current().SetInt(kAcceptedPrefsKey, Accepted ? 1 : 0);
}
