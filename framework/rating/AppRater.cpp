/*
 * Decides when to ask the player for a rating, and keeps the counts, dates and answers behind that
 * decision in one stored dictionary. The two increment methods load the record, count and save,
 * then check the conditions and the network before showing the view. OnRequestResult writes the
 * player's answer into the same record, where later checks find it. The methods share
 * _appRaterInfo, which LoadRecord replaces from storage, so a change has to be saved before the
 * next load or it may be lost.
 */
#include "framework/rating/AppRater.hpp"

#include <limits>
#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Rating {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrValueType;

namespace {

constexpr const char* kTag = "AppRater";

enum class Kind { Text, Number, Flag };

struct Field {
  const char* key;
  Kind kind;
};

// Drives both the mending in LoadRecord and the removal in RemoveKeys. A new key belongs here and
// in the two places that build a whole record, SaveFirstUseDefaults and ResetStatistics.
constexpr Field kFields[] = {
    {AppRater::Keys::CurrentVersion, Kind::Text},      {AppRater::Keys::FirstUseDate, Kind::Number},
    {AppRater::Keys::UsesUntilPrompt, Kind::Number},   {AppRater::Keys::EventsUntilPrompt, Kind::Number},
    {AppRater::Keys::RatedCurrentVersion, Kind::Flag}, {AppRater::Keys::RatedAnyVersion, Kind::Flag},
    {AppRater::Keys::DeclineToRate, Kind::Flag},       {AppRater::Keys::ReminderRequestDate, Kind::Number},
    {AppRater::Keys::PromptsLastDay, Kind::Number},    {AppRater::Keys::DateStartLastDay, Kind::Number},
};

bool OfKind(const AttrPtr<Attributes::Attr>& node, Kind kind) {
  if (!node || !node->IsValue()) return false;
  const AttrValueType type = node->AsValue()->AttrValueType();
  switch (kind) {
    case Kind::Text:
      return type == AttrValueType::STRING;
    case Kind::Number:
      // Both widths count as numbers: fresh counters are written as 32-bit and dates as 64-bit,
      // and a mended counter becomes a 64-bit 0.
      return type == AttrValueType::INT || type == AttrValueType::LONG;
    case Kind::Flag:
      return type == AttrValueType::BOOL;
  }
  return false;
}

int64_t Now() {
  return Utils::TimeUtils::Timestamp();
}

std::string Bool(bool value) {
  return value ? "True" : "False";
}

}  // namespace

AppRater::~AppRater() {
  if (_appEvents) _appEvents->WasOnBackground().Remove(BackgroundAction());
}

// Built anew for adding and for removing, so removal depends on two actions bound to the same
// object and method being equal.
Engyn::Action<> AppRater::BackgroundAction() {
  return Engyn::Action<>::Bind(this, &AppRater::OnWasOnBackground);
}

void AppRater::SetAppEvents(std::shared_ptr<AppEvents::IAppEvents> events) {
  if (_appEvents) _appEvents->WasOnBackground().Remove(BackgroundAction());
  _appEvents = std::move(events);
  if (_appEvents) _appEvents->WasOnBackground().Add(0, BackgroundAction());
}

void AppRater::SetGUI(std::shared_ptr<IAppRaterGUI> gui) {
  if (gui == _gui) return;
  _gui = std::move(gui);
  // The rater owns the GUI, so the GUI gets only a weak pointer back; a shared one would form a
  // cycle. A shared_ptr must already own the rater here, or the weak pointer is empty.
  if (_gui) _gui->SetAppRater(weak_from_this());
}

void AppRater::OnWasOnBackground() {
  if (PromptAfterBackground) IncrementUsesCounts(true);
}

std::string AppRater::AppVersion() const {
  auto app = _deviceInfo ? _deviceInfo->AppInfo() : nullptr;
  return app ? app->Version() : std::string();
}

// Returns false when there is no usable record, leaving _appRaterInfo as it was and the caller to
// write defaults. A stored value that is not a dictionary is replaced right here and reported as
// true.
bool AppRater::LoadRecord() {
  if (!_storage || !_storage->Has(StorageKey)) return false;
  AttrPtr<Attributes::Attr> stored = _storage->Load(StorageKey);
  if (!stored || (stored->IsValue() && stored->AsValue()->AttrValueType() == AttrValueType::EMPTY))
    return false;
  if (!stored->IsDic()) {
    Base::Log::w(kTag, "The stored record is not a dictionary: started again");
    SaveFirstUseDefaults();
    return true;
  }
  _appRaterInfo = stored->AsDic();
  // A field of the wrong kind takes its first-use value; a missing one reads 0 or false.
  std::string mended;
  const int64_t now = Now();
  for (const Field& field : kFields) {
    AttrPtr<Attributes::Attr> node = _appRaterInfo->Get(field.key);
    // Only a field that is present with the wrong kind is mended. For example, text under a
    // counter's key becomes 0, while an absent counter is left absent.
    if (!_appRaterInfo->ContainsKey(field.key) || OfKind(node, field.kind)) continue;
    const std::string key = field.key;
    if (field.kind == Kind::Text)
      _appRaterInfo->SetValue(field.key, AppVersion());
    else if (field.kind == Kind::Flag)
      _appRaterInfo->SetValue(field.key, false);
    else if (key == Keys::FirstUseDate || key == Keys::DateStartLastDay)
      _appRaterInfo->SetValue(field.key, now);
    else
      _appRaterInfo->SetValue(field.key, int64_t{0});
    mended += (mended.empty() ? "" : ", ") + key;
  }
  if (!mended.empty()) {
    Base::Log::w(kTag, "Stored fields of the wrong kind set to their first-use values: " + mended);
    SaveRecord();
  }
  return true;
}

void AppRater::SaveRecord() {
  if (_storage) _storage->Save(StorageKey, _appRaterInfo);
}

void AppRater::SaveFirstUseDefaults() {
  const int64_t now = Now();
  auto record = Attributes::MakeAttr<AttrDic>();
  record->SetValue(Keys::CurrentVersion, AppVersion());
  record->SetValue(Keys::FirstUseDate, now);
  record->SetValue(Keys::UsesUntilPrompt, int32_t{0});
  record->SetValue(Keys::EventsUntilPrompt, int32_t{0});
  record->SetValue(Keys::RatedCurrentVersion, false);
  record->SetValue(Keys::RatedAnyVersion, false);
  record->SetValue(Keys::DeclineToRate, false);
  record->SetValue(Keys::ReminderRequestDate, int64_t{0});
  record->SetValue(Keys::PromptsLastDay, int32_t{0});
  record->SetValue(Keys::DateStartLastDay, now);
  _appRaterInfo = record;
  SaveRecord();
}

// Gives 0 for a missing field or one that is not a number, so callers need no check of their own.
int64_t AppRater::Long(const char* key) const {
  AttrPtr<Attributes::Attr> node = _appRaterInfo->Get(key);
  return OfKind(node, Kind::Number) ? node->AsValue()->ToLong() : 0;
}

// Clamps instead of cutting off bits: a stored 3000000000 reads as 2147483647, where a plain cast
// could give a negative count.
int32_t AppRater::Int(const char* key) const {
  const int64_t value = Long(key);
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool AppRater::Flag(const char* key) const {
  AttrPtr<Attributes::Attr> node = _appRaterInfo->Get(key);
  return OfKind(node, Kind::Flag) && node->AsValue()->ToBool();
}

void AppRater::Init() {
  CheckDayReset();
}

void AppRater::Dispose() {
  if (_appEvents) _appEvents->WasOnBackground().Remove(BackgroundAction());
}

void AppRater::CheckDayReset() {
  if (!LoadRecord()) {
    SaveFirstUseDefaults();
    return;
  }
  const int64_t now = Now();
  // The day runs from the stored start and not from midnight. Exactly one day later the count
  // still stands; one second more clears it and starts a new day at now.
  if (now - Long(Keys::DateStartLastDay) > DayInSeconds) {
    _appRaterInfo->SetValue(Keys::PromptsLastDay, int32_t{0});
    _appRaterInfo->SetValue(Keys::DateStartLastDay, now);
    SaveRecord();
  }
}

void AppRater::IncrementCount(bool uses, bool events) {
  if (!LoadRecord()) SaveFirstUseDefaults();
  const std::string version = AppVersion();
  const int64_t now = Now();
  AttrPtr<Attributes::Attr> stored = _appRaterInfo->Get(Keys::CurrentVersion);
  // A missing version, or one that is not text, counts as a new version too.
  if (OfKind(stored, Kind::Text) && stored->AsValue()->ToString() == version) {
    // A date of 0 is what ResetStatistics leaves, so the first count after a reset starts the
    // waiting period.
    if (Long(Keys::FirstUseDate) == 0) _appRaterInfo->SetValue(Keys::FirstUseDate, now);
    if (uses) _appRaterInfo->SetValue(Keys::UsesUntilPrompt, Int(Keys::UsesUntilPrompt) + 1);
    if (events) _appRaterInfo->SetValue(Keys::EventsUntilPrompt, Int(Keys::EventsUntilPrompt) + 1);
    SaveRecord();
    return;
  }
  // A new version: its counters start again, the earlier answers forgotten.
  SaveFirstUseDefaults();
  // The defaults just saved hold the new version, so the next call takes the branch above and
  // counts normally.
  _appRaterInfo->SetValue(Keys::UsesUntilPrompt, int32_t{1});
  SaveRecord();
}

void AppRater::IncrementUsesCounts(bool canPromptForRating) {
  IncrementCount(true, false);
  // Counting comes first so that the present use is included: with a threshold of 3 and 2 stored,
  // this call makes it 3 and meets the condition.
  if (canPromptForRating && RatingConditionsHaveBeenMet() && IsConnectedToNetwork()) ShowRateView();
}

void AppRater::IncrementEventCounts(bool canPromptForRating) {
  IncrementCount(false, true);
  if (canPromptForRating && RatingConditionsHaveBeenMet() && IsConnectedToNetwork()) ShowRateView();
}

bool AppRater::RatingConditionsHaveBeenMet() {
  // Reloads the record and clears an outdated daily count before either is read below.
  CheckDayReset();
  if (!PreRatingConditionsHaveBeenMet()) return false;
  // A negative limit means no limit, and 0 blocks every prompt. With a limit of 2, the stored
  // counts 0 and 1 still allow one.
  return MaxPromptsPerDay < 0 || Int(Keys::PromptsLastDay) < MaxPromptsPerDay;
}

bool AppRater::PreRatingConditionsHaveBeenMet() {
  if (Flag(Keys::DeclineToRate) || HasRatedAnyVersion()) return false;
  return PreRatingCustomConditionsHaveBeenMet();
}

// All thresholds are lower bounds that may be met exactly: a wait of 3 days is over once 3 full
// days have passed.
bool AppRater::PreRatingCustomConditionsHaveBeenMet() {
  const int64_t now = Now();
  if (now - Long(Keys::FirstUseDate) < DaysUntilPrompt * DayInSeconds) return false;
  if (Int(Keys::UsesUntilPrompt) < UsesUntilPrompt) return false;
  if (Int(Keys::EventsUntilPrompt) < EventsUntilPrompt) return false;
  // A fresh record holds 0 here, so the difference is the whole of now and the wait matters only
  // after the player has chosen Delay.
  if (now - Long(Keys::ReminderRequestDate) < DaysBeforeReminding * DayInSeconds) return false;
  // Without a source for the user level this condition is skipped, not failed.
  if (_getUserLevel && _getUserLevel() < UserLevelUntilPrompt) return false;
  return !Flag(Keys::RatedCurrentVersion);
}

bool AppRater::IsConnectedToNetwork() const {
  auto network = _deviceInfo ? _deviceInfo->NetworkInfo() : nullptr;
  if (!network) return false;
  const Hardware::INetworkInfoStatus status = network->Connectivity();
  // An unknown state counts as offline, so no prompt appears until a connection is reported.
  return status != Hardware::INetworkInfoStatus::NotReachable &&
         status != Hardware::INetworkInfoStatus::Unknown;
}

bool AppRater::HasRatedAnyVersion() const {
  return AnyVersionRateIsValid && Flag(Keys::RatedAnyVersion);
}

void AppRater::ShowRateView() {
  // A view that is absent or declines to show does not use up one of the day's prompts.
  if (!_gui || !_gui->Show(true)) return;
  _appRaterInfo->SetValue(Keys::PromptsLastDay, Int(Keys::PromptsLastDay) + 1);
  SaveRecord();
}

void AppRater::OnRequestResult(RateRequestResult result) {
  switch (result) {
    case RateRequestResult::Decline:
      _appRaterInfo->SetValue(Keys::DeclineToRate, true);
      SaveRecord();
      break;
    case RateRequestResult::Delay:
      _appRaterInfo->SetValue(Keys::ReminderRequestDate, Now());
      SaveRecord();
      break;
    case RateRequestResult::Accept:
      // The rating is recorded even when no GUI is set; the flags below note the player's answer,
      // not that a rating was given.
      if (_gui) _gui->Rate();
      _appRaterInfo->SetValue(Keys::RatedCurrentVersion, true);
      _appRaterInfo->SetValue(Keys::RatedAnyVersion, true);
      SaveRecord();
      break;
    // Other results leave the record alone, but the listeners below are still told.
    default:
      break;
  }
  // Raised after the record is saved, so a listener that checks the conditions already sees the
  // new answer.
  _onRequestResult.Raise();
}

void AppRater::ResetStatistics() {
  auto record = Attributes::MakeAttr<AttrDic>();
  record->SetValue(Keys::CurrentVersion, AppVersion());
  // Unlike the first-use defaults, both dates are 0 and not now. The next count sets the first-use
  // date, and the next day check starts a new day.
  record->SetValue(Keys::FirstUseDate, int64_t{0});
  record->SetValue(Keys::UsesUntilPrompt, int32_t{0});
  record->SetValue(Keys::EventsUntilPrompt, int32_t{0});
  record->SetValue(Keys::RatedCurrentVersion, false);
  record->SetValue(Keys::RatedAnyVersion, false);
  record->SetValue(Keys::DeclineToRate, false);
  record->SetValue(Keys::ReminderRequestDate, int64_t{0});
  record->SetValue(Keys::PromptsLastDay, int32_t{0});
  record->SetValue(Keys::DateStartLastDay, int64_t{0});
  _appRaterInfo = record;
  SaveRecord();
  if (!LoadRecord()) _appRaterInfo = record;
}

void AppRater::RemoveKeys() {
  RemoveKey(StorageKey);
  // Removes entries stored under the single field names as well as the dictionary that holds them
  // all. The record in memory stays as it is.
  for (const Field& field : kFields) RemoveKey(field.key);
}

void AppRater::RemoveKey(const std::string& key) {
  if (_storage) _storage->Remove(key);
}

std::string AppRater::ToString() const {
  // Shows level 0 when no source is set, although the rating conditions skip the level in that
  // case.
  const int32_t level = _getUserLevel ? _getUserLevel() : 0;
  return "Config:\n[UsesUntilPrompt=" + std::to_string(UsesUntilPrompt) +
         ", EventsUntilPrompt=" + std::to_string(EventsUntilPrompt) +
         ", DaysUntilPrompt=" + std::to_string(DaysUntilPrompt) +
         ", DaysBeforeReminding=" + std::to_string(DaysBeforeReminding) +
         ", UserLevelUntilPrompt=" + std::to_string(UserLevelUntilPrompt) +
         ", CurrentUserLevel=" + std::to_string(level) +
         ", MaxPromptsPerDay=" + std::to_string(MaxPromptsPerDay) +
         ", AnyVersionRateIsValid=" + Bool(AnyVersionRateIsValid) + "]\nStatistics:\n[" +
         _appRaterInfo->ToString() + "]";
}

}  // namespace Lanternfold::Rating
