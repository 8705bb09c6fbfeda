/*
 * Fills GenericData and its nested records by two routes: from a token stream, property by
 * property, or from a parsed attribute tree, key by key. Each nested record has a Read for each
 * route, and the matching GenericData::Load calls it. On both routes texts pass through TextOf and
 * endpoints through AddUrl, so the same limits hold. The stream code rests on one rule: a reader
 * is handed over on a value's first token and comes back on its last, so that ForEachProperty's
 * next Read lands on the following key.
 */
#include "framework/login/GenericData.hpp"

#include <cstdlib>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Login {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrValue;
using Attributes::IStreamReader;
using Attributes::StreamReaderExtensions;
using Attributes::StreamToken;

namespace {

constexpr const char* Tag = "GenericData";

// Cut at a character boundary, so a cut text stays valid UTF-8.
std::string Bounded(std::string text, std::string_view key) {
  if (text.size() <= GenericDataLimits::MaxTextBytes) return text;
  // A byte of the form 10xxxxxx continues a character, so the cut moves back to the byte that
  // starts it. If a three-byte character fills bytes 4094 to 4096, the loop goes from 4096 to 4094
  // and the whole character is dropped. Indexing text[end] is in range because the text is longer
  // than the limit here.
  size_t end = GenericDataLimits::MaxTextBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  // Logged before the resize, while text.size() is still the full length.
  Base::Log::w(Tag, Utils::Format("\"{0}\" of {1} bytes cut to {2}", key, text.size(), end));
  text.resize(end);
  return text;
}

// The scalar at the reader as a tree would hold it; an object or array is skipped and reads as
// the empty value, as a tree's container does when asked for a value. So both readers agree.
AttrPtr<AttrValue> ReadScalar(IStreamReader& reader) {
  const StreamToken t = reader.Token();
  if (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart) {
    // The whole container is consumed, so the caller's loop goes on with the next key and not with
    // a token inside it.
    StreamReaderExtensions::SkipElement(reader);
    return Attr::InvalidDic()->AsValue();
  }
  return StreamReaderExtensions::ParseValue(reader);
}

// The value must not be null. The key only names the text in the log line of a cut.
std::string TextOf(const AttrPtr<AttrValue>& value, std::string_view key) {
  return Bounded(value->ToString(), key);
}

// Positive when the server is ahead: server second 1000 read at device second 990 gives +10
// seconds, so device time plus the delta is server time.
Utils::TimeSpan DeltaFrom(int64_t serverSeconds) {
  return Utils::TimeUtils::GetDateTime(serverSeconds) - Utils::DateTime::UtcNow();
}

// Calls `property(key)` on each property of the object at the reader, with the reader on the
// value; `property` must leave it on the value's last token. False when it is not an object.
template <class Property>
bool ForEachProperty(IStreamReader& reader, Property property) {
  if (reader.Token() != StreamToken::ObjectStart) {
    // A scalar or an array is still consumed, which keeps an enclosing loop in step.
    StreamReaderExtensions::SkipElement(reader);
    return false;
  }
  // The first Read leaves the opening token; an empty object ends the loop there.
  while (reader.Read() && reader.Token() != StreamToken::ObjectEnd) {
    const std::string key = StreamReaderExtensions::GetStringValue(reader);
    // The stream ended after a key. The properties read so far stand, and the result is still
    // true.
    if (!reader.Read()) break;
    property(key);
  }
  return true;
}

// "[a.]hh:mm:ss[.fffffff]", as the invariant culture writes a time span.
std::string SpanText(Utils::TimeSpan span) {
  int64_t ticks = span.Ticks();
  std::string sign = ticks < 0 ? "-" : "";
  // The magnitude is taken in unsigned arithmetic because negating the smallest int64_t would
  // overflow. For -1 tick the cast gives 2^64 - 1, and 0 minus that wraps to 1.
  uint64_t t = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const uint64_t perSecond = Utils::TimeSpan::TicksPerSecond;
  // Each larger unit is taken off by the remainder: 90061 seconds are 1 day, 1 hour, 1 minute and
  // 1 second, written "1.01:01:01". Days and fraction are left out when zero.
  const uint64_t days = t / Utils::TimeSpan::TicksPerDay;
  const uint64_t hours = t / Utils::TimeSpan::TicksPerHour % 24;
  const uint64_t minutes = t / Utils::TimeSpan::TicksPerMinute % 60;
  const uint64_t seconds = t / perSecond % 60;
  const uint64_t fraction = t % perSecond;
  std::string text = sign;
  if (days != 0) text += std::to_string(days) + ".";
  text += Utils::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
  if (fraction != 0) text += Utils::Format(".{0:0000000}", fraction);
  return text;
}

}  // namespace

// The type is kept even when the data is null or no dictionary, so a forced upgrade without
// readable details still counts as forced.
UpgradeData UpgradeData::Read(UpgradeType type, const AttrPtr<Attr>& data) {
  UpgradeData upgrade{type, {}, {}};
  if (!data || !data->IsDic()) return upgrade;
  AttrPtr<AttrDic> dic = data->AsDic();
  upgrade.Message = TextOf(dic->GetValue(AttrKeyUpgradeMessage), AttrKeyUpgradeMessage);
  upgrade.Version = TextOf(dic->GetValue(AttrKeyUpgradeVersion), AttrKeyUpgradeVersion);
  return upgrade;
}

// Keys may come in any order, and a repeated key overwrites the earlier text.
UpgradeData UpgradeData::Read(UpgradeType type, IStreamReader& reader) {
  UpgradeData upgrade{type, {}, {}};
  ForEachProperty(reader, [&](const std::string& key) {
    if (key == AttrKeyUpgradeMessage)
      upgrade.Message = TextOf(ReadScalar(reader), key);
    else if (key == AttrKeyUpgradeVersion)
      upgrade.Version = TextOf(ReadScalar(reader), key);
    else
      StreamReaderExtensions::SkipElement(reader);
  });
  return upgrade;
}

// Login:: is needed because the member ToString hides the enum's function of that name here.
std::string UpgradeData::ToString() const {
  return Utils::Format("[UpgradeData: Type={0}, Message={1}, Version={2}]", Login::ToString(Type), Message,
                       Version);
}

// Anything but a dictionary gives a record of three empty texts. Load stores it all the same, so
// the key's presence alone marks maintenance.
MaintenanceData MaintenanceData::Read(const AttrPtr<Attr>& data) {
  MaintenanceData maintenance;
  if (!data || !data->IsDic()) return maintenance;
  AttrPtr<AttrDic> dic = data->AsDic();
  maintenance.Message = TextOf(dic->GetValue(AttrKeyMaintenanceMessage), AttrKeyMaintenanceMessage);
  maintenance.Title = TextOf(dic->GetValue(AttrKeyMaintenanceTitle), AttrKeyMaintenanceTitle);
  maintenance.Button = TextOf(dic->GetValue(AttrKeyMaintenanceButton), AttrKeyMaintenanceButton);
  return maintenance;
}

// Each branch consumes its value, unknown keys included, as ForEachProperty requires.
MaintenanceData MaintenanceData::Read(IStreamReader& reader) {
  MaintenanceData maintenance;
  ForEachProperty(reader, [&](const std::string& key) {
    if (key == AttrKeyMaintenanceTitle)
      maintenance.Title = TextOf(ReadScalar(reader), key);
    else if (key == AttrKeyMaintenanceMessage)
      maintenance.Message = TextOf(ReadScalar(reader), key);
    else if (key == AttrKeyMaintenanceButton)
      maintenance.Button = TextOf(ReadScalar(reader), key);
    else
      StreamReaderExtensions::SkipElement(reader);
  });
  return maintenance;
}

std::string MaintenanceData::ToString() const {
  // The record's log name is spelt so in every log of ours.
  return Utils::Format("[MaintentanceData: Title={0}, Message={1} Button={2}]", Title, Message, Button);
}

namespace {

// Keeps the first 64 endpoints; the 65th sets `dropped` and is neither cut nor stored.
void AddUrl(std::vector<std::string>& urls, std::string url, bool& dropped) {
  if (urls.size() >= GenericDataLimits::MaxWebSocketUrls) {
    dropped = true;
    return;
  }
  urls.push_back(Bounded(std::move(url), SocialFrameworkData::AttrKeyWebSocketUrl));
}

// Called once per list, so a long list gives one log line and not one per endpoint.
void LogDropped(bool dropped) {
  if (dropped)
    Base::Log::w(Tag,
                 Utils::Format("endpoints past the first {0} dropped", GenericDataLimits::MaxWebSocketUrls));
}

}  // namespace

SocialFrameworkData SocialFrameworkData::Read(const AttrPtr<Attr>& data) {
  SocialFrameworkData social;
  if (!data || !data->IsDic()) return social;
  // From here on the result holds a list, so a dictionary without usable endpoints gives an empty
  // list, apart from none for a value that is no dictionary.
  social.WebSocketUrls.emplace();
  AttrPtr<Attr> endpoints = data->AsDic()->Get(AttrKeyWebSocketUrl);
  if (!endpoints || !endpoints->IsList()) return social;
  bool dropped = false;
  for (const auto& item : *endpoints->AsList()) {
    // A tree needs no reading to its end, so the loop stops after the first refused endpoint.
    if (dropped) break;
    // A null item becomes an empty text; it keeps its place and counts towards the limit.
    AddUrl(*social.WebSocketUrls, item ? item->AsValue()->ToString() : std::string(), dropped);
  }
  LogDropped(dropped);
  return social;
}

SocialFrameworkData SocialFrameworkData::Read(IStreamReader& reader) {
  SocialFrameworkData social;
  ForEachProperty(reader, [&](const std::string& key) {
    if (key != AttrKeyWebSocketUrl) {
      StreamReaderExtensions::SkipElement(reader);
      return;
    }
    // A fresh list for each endpoint key, so a repeated key replaces the earlier list and does not
    // extend it.
    std::vector<std::string> urls;
    bool dropped = false;
    if (reader.Token() == StreamToken::ArrayStart) {
      // Runs on to ArrayEnd even when the limit is reached, since the reader must end on the
      // value's last token. AddUrl ignores the surplus.
      while (reader.Read() && reader.Token() != StreamToken::ArrayEnd) {
        std::string url = ReadScalar(reader)->ToString();
        AddUrl(urls, std::move(url), dropped);
      }
    } else {
      // A value that is no array leaves an empty list, as on the tree route.
      StreamReaderExtensions::SkipElement(reader);
    }
    LogDropped(dropped);
    social.WebSocketUrls = std::move(urls);
  });
  return social;
}

// Gives only the number of endpoints; no list and an empty list both show 0.
std::string SocialFrameworkData::ToString() const {
  return Utils::Format("[SocialFrameworkData: Urls={0}]", WebSocketUrls ? WebSocketUrls->size() : size_t{0});
}

void GenericData::Load(IStreamReader& reader) {
  const bool object = ForEachProperty(reader, [&](const std::string& key) {
    if (key == AttrKeyMaintenanceData)
      Maintenance = MaintenanceData::Read(reader);
    else if (key == AttrKeyTimestamp)
      DeltaTime = DeltaFrom(ReadScalar(reader)->ToLong());
    else if (key == AttrKeyUserImportance)
      UserImportance = TextOf(ReadScalar(reader), key);
    else if (key == AttrKeyUpgradeSuggested)
      Upgrade = UpgradeData::Read(UpgradeType::Suggested, reader);
    else if (key == AttrKeyUpgradeForced)
      Upgrade = UpgradeData::Read(UpgradeType::Forced, reader);
    else if (key == AttrKeyCheat)
      Cheat = ReadScalar(reader)->ToBool();
    else if (key == AttrKeySocialFrameworkData)
      Social = SocialFrameworkData::Read(reader);
    else if (key == AttrKeyStoreUrl)
      StoreUrl = TextOf(ReadScalar(reader), key);
    else if (key == AttrKeyAssetsURL)
      AssetsURL = TextOf(ReadScalar(reader), key);
    else
      StreamReaderExtensions::SkipElement(reader);
  });
  // Marks an object without an upgrade key as None. An Upgrade already held, also from an earlier
  // Load, stays, and a value that was no object changes nothing.
  if (object && !Upgrade) Upgrade = UpgradeData{UpgradeType::None, {}, {}};
}

// Upgrade is set on each call, to None when neither upgrade key is there; the other fields change
// only when their key is present.
void GenericData::Load(const AttrPtr<Attr>& data) {
  AttrPtr<AttrDic> dic = data ? data->AsDic() : Attr::InvalidDic();
  // ContainsKey tells an absent key from an empty value: the first keeps the field, the second
  // overwrites it.
  if (dic->ContainsKey(AttrKeyTimestamp)) DeltaTime = DeltaFrom(dic->GetValue(AttrKeyTimestamp)->ToLong());
  if (dic->ContainsKey(AttrKeyStoreUrl)) StoreUrl = TextOf(dic->GetValue(AttrKeyStoreUrl), AttrKeyStoreUrl);
  if (dic->ContainsKey(AttrKeyUserImportance))
    UserImportance = TextOf(dic->GetValue(AttrKeyUserImportance), AttrKeyUserImportance);
  if (dic->ContainsKey(AttrKeyCheat)) Cheat = dic->GetValue(AttrKeyCheat)->ToBool();
  if (dic->ContainsKey(AttrKeyUpgradeForced))
    Upgrade = UpgradeData::Read(UpgradeType::Forced, dic->Get(AttrKeyUpgradeForced));
  else if (dic->ContainsKey(AttrKeyUpgradeSuggested))
    Upgrade = UpgradeData::Read(UpgradeType::Suggested, dic->Get(AttrKeyUpgradeSuggested));
  else
    Upgrade = UpgradeData{UpgradeType::None, {}, {}};
  if (dic->ContainsKey(AttrKeyMaintenanceData))
    Maintenance = MaintenanceData::Read(dic->Get(AttrKeyMaintenanceData));
  if (dic->ContainsKey(AttrKeySocialFrameworkData))
    Social = SocialFrameworkData::Read(dic->Get(AttrKeySocialFrameworkData));
  if (dic->ContainsKey(AttrKeyActiveMatch)) {
    AttrPtr<Attr> match = dic->Get(AttrKeyActiveMatch);
    // A null entry gives the invalid dictionary instead of a null pointer.
    MatchData = match ? match->AsDic() : Attr::InvalidDic();
  }
  if (dic->ContainsKey(AttrKeyAssetsURL))
    AssetsURL = TextOf(dic->GetValue(AttrKeyAssetsURL), AttrKeyAssetsURL);
}

// Missing optional records print as empty text. Social, MatchData and AssetsURL are not part of
// the line.
std::string GenericData::ToString() const {
  return Utils::Format(
      "[GenericData: DeltaTime={0}, StoreUrl={1}, UserImportance={2} Upgrade={3}, Maintenance={4}, "
      "Cheat={5}]",
      SpanText(DeltaTime), StoreUrl, UserImportance, Upgrade ? Upgrade->ToString() : std::string(),
      Maintenance ? Maintenance->ToString() : std::string(), Cheat);
}

}  // namespace Lanternfold::Login
