/*
 * Holds the event calendar: configuration rows are read at construction into a list sorted by
 * start, with blueprints kept apart as templates for server tournaments. Events this app can run
 * and tournament copies both end in the AddEvent that takes a model, which asks for past events to
 * be claimed, refuses duplicates, inserts and then notifies. The action-based queries hand an
 * event to a callback instead of returning it, and each takes one clock reading so that the whole
 * list is judged against the same moment.
 */
#include "game/events/EventsModel.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventForOtherVersion.hpp"
#include "game/events/EventRewardsParser.hpp"
#include "game/events/LevelEventParser.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventParser.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/VersionUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;
using Lanternfold::Utils::TimeUtils;

namespace {

// The upper-cased name read as a kind; false for any other name.
bool ReadType(std::string text, EventModel::EventType& type) {
  // Changes ASCII letters only, whatever the locale, so "levels" matches the entry LEVELS.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
  for (const auto& entry : Lanternfold::Utils::EnumUtils<EventModel::EventType>::Entries())
    if (entry.Name == text) {
      type = entry.Value;
      return true;
    }
  return false;
}

// Overflow is only possible when both operands have the same sign, so the sign of b tells which
// limit to return.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

bool IsRunningAt(const EventModel& event, int64_t now) {
  return event.StartTimestamp <= now && now < event.EndTimestamp;
}

bool IsFinishedAt(const EventModel& event, int64_t now) {
  return now >= event.EndTimestamp;
}

}  // namespace

EventsModel::Parsers EventsModel::DefaultParsers() {
  return {{EventModel::EventType::LEVELS, std::make_shared<LevelEventParser>()},
          {EventModel::EventType::TOURNAMENT, std::make_shared<TournamentEventParser>()}};
}

EventsModel::EventsModel(const AttrDic& configuration, std::shared_ptr<const ConfigModel> config,
                         std::shared_ptr<PlayerModel> player, std::string appVersion)
    : EventsModel(configuration, std::move(config), std::move(player), std::move(appVersion),
                  DefaultParsers()) {}

EventsModel::EventsModel(const AttrDic& configuration, std::shared_ptr<const ConfigModel> config,
                         std::shared_ptr<PlayerModel> player, std::string appVersion, Parsers parsers)
    : ConfigRowsModel(ConfigTables::List(*ConfigTables::Dic(configuration, "events"), "events")),
      _config(std::move(config)),
      _player(std::move(player)),
      _parsers(std::move(parsers)) {
  // Runs last because it uses the rows, parsers and player set up by the initialisers.
  Parse(configuration, appVersion);
}

EventsModel::~EventsModel() = default;

void EventsModel::Parse(const AttrDic& configuration, const std::string& appVersion) {
  const int64_t now = TimeUtils::Timestamp();
  for (const ConfigTables::Row& row : Rows()) {
    const std::string typeText = row->GetValue("type")->ToString();
    EventModel::EventType type{};
    // An event kind added for newer apps must not break the calendar of this one.
    if (!ReadType(typeText, type)) {
      Log::e("The event " + Engyn::LoggedText(row->GetValue("id")->ToString()) + " has an unknown type " +
             Engyn::LoggedText(typeText) + "; it is skipped");
      continue;
    }
    auto parser = _parsers.find(type);
    if (parser == _parsers.end() || !parser->second) continue;
    const int64_t start = row->GetValue("starting_timestamp")->ToLong();
    const int64_t duration = row->GetValue("duration")->ToLong();
    const bool blueprint = row->GetValue("blue_print")->ToBool();
    // Drops a row whose end has passed: start 1000 with duration 500 is dropped at 1501 but not at
    // 1500. Blueprints pass whatever their times, since copies get times of their own.
    if (SaturatingAdd(start, duration) < now && !blueprint) continue;
    bool older = false;
    try {
      older = VersionUtils::CompareVersions(appVersion, row->GetValue("min_version")->ToString()) ==
              VersionUtils::VersionComparisonResult::LOWER;
    } catch (const Engyn::FormatError& e) {
      Log::e("The event " + Engyn::LoggedText(row->GetValue("id")->ToString()) +
             " cannot be checked against the app's version (" + e.what() + "); it is skipped");
      continue;
    }
    if (older) {
      // The placeholder takes its place in the start order but bypasses AddEvent, so it causes no
      // claim, duplicate check or notification.
      InsertInStartOrder(std::make_shared<EventForOtherVersion>(*row));
      continue;
    }
    std::shared_ptr<EventModel> event = parser->second->Parse(configuration, *row);
    if (!event) continue;
    if (blueprint)
      _blueprints.push_back(std::move(event));
    else
      AddEvent(event);
  }
  _rewards = EventRewardsParser::Parse(configuration);
}

// Gives a borrowed pointer, null without a player, so callers must test it.
PlayerEventsModel* EventsModel::PlayerEvents() const {
  return _player ? _player->Section<PlayerEventsModel>() : nullptr;
}

void EventsModel::InsertInStartOrder(const std::shared_ptr<EventModel>& eventModel) {
  // Events arriving in start order are appended without a search; a tie with the last one goes
  // after it.
  if (_events.empty() || eventModel->CompareTo(*_events.back()) >= 0) {
    _events.push_back(eventModel);
    return;
  }
  // The binary search needs _events sorted by CompareTo, so every insertion has to go through this
  // method.
  auto at = std::lower_bound(
      _events.begin(), _events.end(), eventModel,
      [](const std::shared_ptr<EventModel>& listed, const std::shared_ptr<EventModel>& added) {
        return listed->CompareTo(*added) < 0;
      });
  _events.insert(at, eventModel);
}

void EventsModel::AddEvent(const std::shared_ptr<EventModel>& eventModel) {
  if (!eventModel) return;
  // Comes before the duplicate check, so a running event that is already stored still has the
  // claim made for its type.
  if (eventModel->IsRunning())
    if (PlayerEventsModel* records = PlayerEvents()) records->AutoClaimPastEventsOfSameType(*eventModel);
  if (HasEventStored(eventModel->EventId)) return;
  InsertInStartOrder(eventModel);
  _onEventAdded.Raise();
}

// Turns a server tournament into a calendar event by asking the blueprint of its type for a copy;
// an unknown type, or a blueprint that makes no copy, adds nothing.
void EventsModel::AddEvent(const std::string& tournamentId, int64_t startTimeStamp, int64_t endTimeStamp,
                           const std::string& type, const std::string& rewardConfig,
                           const std::string& status) {
  // A stored tournament returns here and keeps its first reward configuration and status.
  if (HasEventStored(tournamentId)) return;
  std::shared_ptr<EventModel> blueprint = GetEventModelFromType(type);
  if (!blueprint) return;
  std::shared_ptr<EventModel> copy = blueprint->Duplicate(tournamentId, startTimeStamp, endTimeStamp);
  if (!copy) return;
  // Filled in before the copy is added, because listeners are notified during that call.
  copy->RewardConfig = rewardConfig;
  copy->Status = status;
  AddEvent(copy);
}

// Calls at most one action: for a running event, else for the nearest upcoming one, else the
// no-event action, which also answers when the level check fails.
void EventsModel::DoOnCurrentEventState(const EventAction& currentEventAction,
                                        const EventAction& nextEventAction,
                                        const std::function<void()>& noEventAction) const {
  if (!CheckPlayerLevel()) {
    if (noEventAction) noEventAction();
    return;
  }
  // Raised before the clock and the list are read, so an event added by a listener during the call
  // is considered below.
  _onEventRequested.Raise();
  const int64_t now = TimeUtils::Timestamp();
  // A copy: an action may add events.
  const std::vector<std::shared_ptr<EventModel>> events = _events;
  // The list is in start order, so the earlier start wins among overlapping events: at 150, one
  // lasting 100 to 200 is chosen over one lasting 120 to 300.
  for (const auto& event : events) {
    if (!event || IsFinishedAt(*event, now)) continue;
    if (IsRunningAt(*event, now)) {
      if (currentEventAction) currentEventAction(event);
      return;
    }
  }
  // Reached only when nothing is running; the strict comparison keeps the first of two events with
  // equal starts.
  std::shared_ptr<EventModel> next;
  for (const auto& event : events)
    if (event && now < event->StartTimestamp && (!next || event->StartTimestamp < next->StartTimestamp))
      next = event;
  if (next) {
    if (nextEventAction) nextEventAction(next);
    return;
  }
  if (noEventAction) noEventAction();
}

void EventsModel::DoWithRunningEvent(const EventAction& currentEventAction,
                                     const std::function<void()>& noEventAction) const {
  // An upcoming event counts as no event here. Capturing by reference is enough because the lambda
  // is only called before this method returns.
  DoOnCurrentEventState(
      currentEventAction,
      [&noEventAction](const std::shared_ptr<EventModel>&) {
        if (noEventAction) noEventAction();
      },
      noEventAction);
}

// Makes no level check and raises no request notification; an unknown id calls nothing.
void EventsModel::DoWithEvent(const std::string& eventId, CheckIfEventEnded checkIfEventEnded,
                              const EventAction& action) const {
  const int64_t now = TimeUtils::Timestamp();
  for (const auto& event : _events) {
    if (!event || event->EventId != eventId) continue;
    // Moves on instead of stopping, so a later event with the same id that has not ended can still
    // be found.
    if (checkIfEventEnded == CheckIfEventEnded::TRUE && IsFinishedAt(*event, now)) continue;
    if (action) action(event);
    return;
  }
}

// Picks the finished event with the latest start, not the latest end: at 500, one lasting 200 to
// 300 beats one lasting 100 to 400.
void EventsModel::DoWithLastEvent(const EventAction& action) const {
  const int64_t now = TimeUtils::Timestamp();
  std::shared_ptr<EventModel> last;
  for (const auto& event : _events) {
    if (!event) continue;
    // Any running event ends the search without calling the action, even after a finished one was
    // found.
    if (IsRunningAt(*event, now)) return;
    if (IsFinishedAt(*event, now) && (!last || event->StartTimestamp > last->StartTimestamp)) last = event;
  }
  if (last && action) action(last);
}

bool EventsModel::HasEventStored(const std::string& eventId) const {
  return std::any_of(_events.begin(), _events.end(),
                     [&eventId](const std::shared_ptr<EventModel>& e) { return e && e->EventId == eventId; });
}

// A blueprint's own id serves as the type name that server tournaments refer to.
std::shared_ptr<EventModel> EventsModel::GetEventModelFromType(const std::string& type) const {
  for (const auto& blueprint : _blueprints)
    if (blueprint->EventId == type) return blueprint;
  return nullptr;
}

const EventRewardsModel& EventsModel::GetRewardsFromConfig(const std::string& rewardConfig) const {
  return _rewards.GetRewardModel(rewardConfig);
}

// No player means no events, while a null _config means a minimum of 0. The bound is inclusive: a
// minimum of 10 admits level 10.
bool EventsModel::PlayerLevelAllowsEvents() const {
  if (!_player) return false;
  const int32_t minimum = _config ? _config->GetGlobal("event_player_minimum_level")->AsValue()->ToInt() : 0;
  return _player->GetLanguagesProgressionData().MaxLevel() >= minimum;
}

// Gives 0 without a configuration, which a caller cannot tell from a configured 0.
int64_t EventsModel::RankingRefreshTime() const {
  return _config ? _config->GetGlobal("event_ranking_refresh_seconds")->AsValue()->ToLong() : 0;
}
