/*
 * Keeps a bounded list of offline session records, fills in the current one as app events arrive,
 * and sends them to analytics once a load ends online. Start must come before BeginOfflineSession,
 * because loading replaces the list and drops the current index. BeginOfflineSession appends a
 * record and hooks the background and restart events, which write the list to storage. Records
 * leave when the tracker accepts an event, or when newer ones push them past the limit.
 */
#include "framework/login/ConnectivityTracker.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"

namespace Lanternfold::Login {

namespace {
constexpr const char* Tag = "ConnectivityTracker";
}  // namespace

using Attributes::AttrDic;
using Attributes::AttrList;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

// The same dictionary serves as stored record and as event payload, so a key changed here must
// also change in FromAttr and alters what analytics receives.
AttrPtr<AttrDic> ConnectivityTracker::SessionData::ToAttr() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(AttrKeySessionBegin, BeginTime);
  dic->SetValue(AttrKeySessionEnd, EndTime);
  dic->SetValue(AttrKeyRestartSuggested, RestartSuggested);
  dic->SetValue(AttrKeyConnectivity, HadConnectivity);
  dic->SetValue(AttrKeyOfflineReason, Reason);
  dic->SetValue(AttrKeyPlayerLevel, Level);
  return dic;
}

std::optional<ConnectivityTracker::SessionData> ConnectivityTracker::SessionData::FromAttr(
    const AttrPtr<Attributes::Attr>& attr) {
  if (!attr || !attr->IsDic()) return std::nullopt;
  auto dic = attr->AsDic();
  SessionData data;
  data.BeginTime = dic->GetValue(AttrKeySessionBegin)->ToLong();
  data.EndTime = dic->GetValue(AttrKeySessionEnd)->ToLong();
  data.RestartSuggested = dic->GetValue(AttrKeyRestartSuggested)->ToBool();
  data.HadConnectivity = dic->GetValue(AttrKeyConnectivity)->ToBool();
  data.Reason = dic->GetValue(AttrKeyOfflineReason)->ToInt();
  data.Level = dic->GetValue(AttrKeyPlayerLevel)->ToInt();
  return data;
}

ConnectivityTracker::ConnectivityTracker(std::shared_ptr<AppEvents::IAppEvents> appEvents,
                                         std::shared_ptr<ServerSync::IEventTracker> eventTracker,
                                         std::shared_ptr<Attributes::IAttrStorage> storage,
                                         std::shared_ptr<Base::IPlayerData> playerData)
    : _appEvents(std::move(appEvents)),
      _eventTracker(std::move(eventTracker)),
      _storage(std::move(storage)),
      _playerData(std::move(playerData)) {}

ConnectivityTracker::~ConnectivityTracker() = default;

// History is loaded before the hook is set, so the load handler finds earlier runs' records ready
// to send.
void ConnectivityTracker::Start() {
  LoadHistory();
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWasLoaded, 0, _life.Guard(),
                                         [this] { OnGameWasLoaded(); });
}

// The pointer leads into the vector and is good only until the history next changes; keep no copy
// of it.
const ConnectivityTracker::SessionData* ConnectivityTracker::CurrentSessionData() const {
  return _current && *_current < _history.size() ? &_history[*_current] : nullptr;
}

void ConnectivityTracker::BeginOfflineSession(ErrorType type) {
  SessionData data;
  // Both times start equal, so a session that never reaches the background is stored with zero
  // length.
  data.BeginTime = data.EndTime = Utils::TimeUtils::Timestamp();
  // Stored as the enum's number: ErrorType::Connection becomes 14.
  data.Reason = static_cast<int32_t>(type);
  // Makes room for the new record: with 50 stored, the range ends 49 before the end, so the oldest
  // one goes and the push brings the count back to 50.
  if (_history.size() >= MaxHistory) _history.erase(_history.begin(), _history.end() - (MaxHistory - 1));
  _history.push_back(data);
  // An index rather than a pointer, since growth of the vector may move its elements.
  _current = _history.size() - 1;
  _backgroundHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::WillGoBackground, 0,
                                             _life.Guard(), [this] { OnWillGoBackground(); });
  _restartHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWillRestart, 0,
                                          _life.Guard(), [this] { OnGameWillRestart(); });
}

void ConnectivityTracker::RestartSuggested() {
  if (_current && *_current < _history.size()) _history[*_current].RestartSuggested = true;
}

void ConnectivityTracker::ConnectivityChanged(Connectivity::ConnectivityStatus status) {
  // Sticky: one Connected during the session marks the record, and a later Disconnected does not
  // undo it.
  if (status == Connectivity::ConnectivityStatus::Connected && _current && *_current < _history.size())
    _history[*_current].HadConnectivity = true;
}

// The level is filled in here, not when the session begins, and before any sending so that a
// reported record carries it.
void ConnectivityTracker::OnGameWasLoaded() {
  if (_current && *_current < _history.size() && _playerData)
    _history[*_current].Level = _playerData->Level();
  auto watcher = _sessionWatcher.lock();
  if (watcher && watcher->Session() == Connectivity::SessionMode::Online) SendPendingTracks();
}

void ConnectivityTracker::SendPendingTracks() {
  if (!_eventTracker) return;  // kept until a tracker can take them
  LifeGuard alive = _life.Guard();
  for (const SessionData& data : _history) {
    _eventTracker->TrackEvent(EventNameOfflineSession, data.ToAttr(),
                              [this, alive](const std::optional<Base::Error>& err) {
                                // An answer with an error clears nothing, so the records remain
                                // for a later load. The guard covers answers that come after the
                                // tracker is gone.
                                if (alive.Alive() && Base::Error::IsNullOrEmpty(err)) ClearHistory();
                              });
  }
}

void ConnectivityTracker::OnWillGoBackground() {
  if (!_current || *_current >= _history.size()) return;
  // Each move to the background overwrites the end time, so the last one counts. Saving at once
  // matters because the system may end a background process without notice.
  _history[*_current].EndTime = Utils::TimeUtils::Timestamp();
  SaveHistory();
}

void ConnectivityTracker::OnGameWillRestart() {
  SaveHistory();
  // Ends the session: until another begins, status changes and restart suggestions have no record
  // to mark.
  _current.reset();
}

void ConnectivityTracker::ReadHistory(const AttrPtr<Attributes::Attr>& content) {
  // Cleared before the checks, so null content or content that is not a list leaves an empty
  // history. The index goes too, as it would point into the old list.
  _history.clear();
  _current.reset();
  if (!content || !content->IsList()) return;
  size_t dropped = 0;
  for (const auto& item : *content->AsList()) {
    if (auto data = SessionData::FromAttr(item))
      _history.push_back(*data);
    else
      ++dropped;
  }
  if (dropped) Base::Log::w(Tag, "offline records that do not read were dropped: " + std::to_string(dropped));
  // Keeps the newest records, which are at the end: of 53 read, the first 3 are erased.
  if (_history.size() > MaxHistory) _history.erase(_history.begin(), _history.end() - MaxHistory);
}

void ConnectivityTracker::LoadHistory() {
  AttrPtr<Attributes::Attr> stored;
  try {
    stored = _storage ? _storage->Load(OfflineHistoryKey) : nullptr;
  } catch (const std::exception& e) {
    Base::Log::w(Tag, std::string("the offline history does not read: ") + e.what());
  }
  // After a failed load, stored is still null and the history starts empty instead of the error
  // reaching Start.
  ReadHistory(stored);
}

AttrPtr<Attributes::Attr> ConnectivityTracker::HistoryContent() const {
  auto list = MakeAttr<AttrList>();
  for (const SessionData& data : _history) list->Add(data.ToAttr());
  return list;
}

// Replaces the list in memory only; storage keeps its old content until the next SaveHistory.
void ConnectivityTracker::SetHistoryContent(const AttrPtr<Attributes::Attr>& content) {
  ReadHistory(content);
}

void ConnectivityTracker::SaveHistory() {
  if (_storage) _storage->Save(OfflineHistoryKey, HistoryContent());
}

void ConnectivityTracker::ClearHistory() {
  _history.clear();
  _current.reset();
  // Writes the empty list over the stored one, so records already reported are not loaded and sent
  // again.
  SaveHistory();
}

}  // namespace Lanternfold::Login
