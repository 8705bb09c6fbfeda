/*
 * Drives Play Games through the platform client and keeps the signed-in user, friends,
 * achievements and server code for the other calls. A sign-in runs as a chain: Login queues the
 * caller, the platform's answer is parked in the shared slot, Update picks it up, then player,
 * code, friends and optionally achievements are read before EndLogin answers everyone. The
 * `_connecting` flag spans that whole chain, so IsConnected stays false until it ends, even when
 * the platform already counts as authenticated. Platform callbacks that come back later test a
 * life guard before they touch the service.
 */
#include "framework/sign-in/google/EngynGoogle.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/Redaction.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Google {

using Engyn::SignIn::PlayGamesCollection;
using Engyn::SignIn::PlayGamesScoreStart;
using Engyn::SignIn::PlayGamesTimeSpan;

namespace {

constexpr const char* kTag = "Google";

// An achievement id as one path segment: anything but the unreserved characters is escaped, so
// an id cannot reach another path or the query.
std::string PathSegment(const std::string& text) {
  // Bytes are read as unsigned, so the two hex digits stay inside the table even for bytes above
  // 127. For example '/' is 0x2F: the high half gives '2', the low half 15 gives 'F', so "a/b"
  // becomes "a%2Fb". Text outside ASCII is escaped byte by byte.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

PlayGamesTimeSpan SpanOf(GoogleLeaderboardScope scope) {
  switch (scope) {
    case GoogleLeaderboardScope::Today:
      return PlayGamesTimeSpan::Daily;
    case GoogleLeaderboardScope::Week:
      return PlayGamesTimeSpan::Weekly;
    // AllTime lands here, and so does a number outside the enum, so a bad scope asks for the
    // widest span.
    default:
      return PlayGamesTimeSpan::AllTime;
  }
}

}  // namespace

EngynGoogle::EngynGoogle(std::shared_ptr<Engyn::SignIn::IPlayGamesPlatform> platform)
    : _platform(std::move(platform)), _forwarder(std::make_shared<Utils::UpdateableForwarder>(this)) {}

EngynGoogle::~EngynGoogle() {
  // Within a destructor the virtual call resolves to this class's own Dispose. It may be the
  // second call after an explicit one, so Dispose has to stay repeatable.
  Dispose();
}

void EngynGoogle::Init() {
  if (_platform) _platform->Initialize({.RequestServerAuthCode = true, .ForceRefreshServerAuthCode = false});
}

void EngynGoogle::SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) {
  // The forwarder leaves the old scheduler before the pointer is replaced; otherwise both
  // schedulers would hold it. A null scheduler is accepted and simply leaves the service without
  // updates, so a sign-in answer would then wait in the slot.
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  _scheduler = std::move(scheduler);
  if (_scheduler) _scheduler->Add(_forwarder, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

void EngynGoogle::Dispose() {
  if (_scheduler) _scheduler->Remove(_forwarder.get());
  // Dropping the scheduler makes a second Dispose skip the removal above.
  _scheduler.reset();
  _forwarder->Detach();
  std::lock_guard lock(_slot->Mutex);
  // Queued work captures the service by raw pointer, so it is discarded here rather than left to
  // run. A login answer still in the queue goes with it, and its callers are not called.
  _slot->Dispatched.clear();
}

void EngynGoogle::DispatchMainThread(std::function<void()> action) {
  std::lock_guard lock(_slot->Mutex);
  _slot->Dispatched.push_back(std::move(action));
}

void EngynGoogle::Update() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(_slot->Mutex);
    // The queue is swapped out and the lock released before anything runs. An action may therefore
    // call DispatchMainThread without locking the same mutex twice, and what it adds waits for the
    // next Update.
    work.swap(_slot->Dispatched);
  }
  for (auto& action : work) action();
}

bool EngynGoogle::IsConnected() {
  // While a sign-in is under way this is false even if the platform is authenticated, because the
  // code, friends and achievements may not be in place yet.
  return !_connecting && _platform && _platform->IsAuthenticated();
}

bool EngynGoogle::HasCancelledLogin() {
  // Only the presence of the key counts, not its value, which is why clearing the flag deletes the
  // key instead of storing 0.
  return Engyn::Prefs::Current().HasKey(GooglePlayLoginCancelledKey);
}

void EngynGoogle::SetHasCancelledLogin(bool value) {
  if (value)
    Engyn::Prefs::Current().SetInt(GooglePlayLoginCancelledKey, 1);
  else
    Engyn::Prefs::Current().DeleteKey(GooglePlayLoginCancelledKey);
}

std::string EngynGoogle::ForLog(const OptionalError& err) const {
  if (!err) return "none";
  std::string text = Network::Redaction::Redact(err->ToString());
  // An empty code must skip the loop: searching for an empty string matches at once at every
  // position, so the loop would never end.
  if (!_accessToken.empty())
    for (size_t at = text.find(_accessToken); at != std::string::npos; at = text.find(_accessToken, at))
      text.replace(at, _accessToken.size(), Network::Redaction::Mask);
  return text;
}

void EngynGoogle::Login(Base::ErrorDelegate cbk, bool silent) {
  if (IsConnected()) {
    if (cbk) cbk(std::nullopt);
    return;
  }
  // A sign-in under way answers every caller that waits for it.
  _loginCallbacks.push_back(std::move(cbk));
  // A caller who joins a running sign-in only waits for its result; the `silent` value of the
  // first caller stays in force.
  if (_connecting) return;
  if (!_platform) {
    _connecting = true;
    // Going through EndLogin gives this failure the same treatment as any other: the flag is
    // stored, the error logged, the event raised and the queued callers answered.
    EndLogin(Base::Error(std::string(GoogleTexts::CannotConnectText) + "no platform"));
    return;
  }
  _connecting = true;
  // The answer may come on the platform's thread: it only fills the shared slot.
  std::weak_ptr<Slot> weakSlot = _slot;
  // On the platform's thread `this` is only passed on, never dereferenced; the slot is what gets
  // written. The weak pointer turns a late answer into a no-op once the slot is gone.
  _platform->Authenticate(silent, [weakSlot, this](bool success, const std::string& error) {
    const std::shared_ptr<Slot> slot = weakSlot.lock();
    if (!slot) return;
    std::lock_guard lock(slot->Mutex);
    slot->LoginSuccess = success;
    slot->LoginErrorMsg = error;
    // Pushed directly because the slot's mutex is already held here; DispatchMainThread would lock
    // it again. Result and action go in under one lock, so Update cannot see the action without
    // its result.
    slot->Dispatched.push_back([this] { OnLoginAnswer(); });
  });
}

void EngynGoogle::OnLoginAnswer() {
  bool success = false;
  std::string error;
  {
    // The result is copied out and the lock released before the sign-in goes on, since EndLogin
    // runs callers' code that may itself dispatch work.
    std::lock_guard lock(_slot->Mutex);
    success = _slot->LoginSuccess;
    error = _slot->LoginErrorMsg;
  }
  if (!_connecting) return;  // an answer no sign-in waits for
  if (!success) {
    EndLogin(Base::Error(GoogleTexts::CannotConnectText + error));
    return;
  }
  ReadPlayer();
}

// Runs on the main thread after a successful answer. The order is player, statistics request,
// server code, friends; a missing player or an empty code ends the sign-in with an error there.
// The statistics are a side request, and the sign-in does not wait for them.
void EngynGoogle::ReadPlayer() {
  const Engyn::SignIn::PlayGamesPlayer player = _platform->LocalPlayer();
  if (!player.Authenticated) {
    _user.reset();
    EndLogin(Base::Error(GoogleTexts::CouldNotLoginText));
    return;
  }
  _user = std::make_shared<GoogleUser>(player.Id, player.UserName, player.ImageUrl,
                                       player.Underage ? AgeGroup::Underage : AgeGroup::Adult);
  // Each callback takes a copy of the guard and tests it before using `this`, because the platform
  // may answer after the service has gone.
  const LifeGuard guard = _life.Guard();
  _platform->LoadStats([this, guard](const Engyn::SignIn::PlayGamesStats& stats) {
    if (guard) OnStats(stats);
  });
  const std::string code = _platform->ServerAuthCode();
  if (code.empty()) {
    EndLogin(Base::Error(GoogleTexts::NoAccessTokenText));
    return;
  }
  _accessToken = code;
  _platform->LoadFriends([this, guard] {
    if (!guard) return;
    std::vector<GoogleUser> friends;
    // Friends carry only an id and a name: the image address is left empty and the age group
    // unknown.
    for (const auto& f : _platform->Friends()) friends.emplace_back(f.Id, f.UserName, "", AgeGroup::Unknown);
    _friends = std::move(friends);
    AfterPlayer();
  });
}

void EngynGoogle::AfterPlayer() {
  if (!DownloadAchievementsOnLogin) {
    EndLogin(std::nullopt);
    return;
  }
  // Signed in on the platform already: the download need not wait for the sign-in to end.
  const LifeGuard guard = _life.Guard();
  // Calls LoadAchievements rather than DownloadAchievements, whose IsConnected check would fail
  // here while `_connecting` is still true and end the sign-in as not logged in.
  LoadAchievements([this, guard](const OptionalError& err) {
    if (guard) EndLogin(err);
  });
}

void EngynGoogle::EndLogin(const OptionalError& err) {
  const bool failed = !Base::Error::IsNullOrEmpty(err);
  // Set by any failure and never cleared here.
  if (failed) SetHasCancelledLogin(true);
  // Cleared before the event and the callbacks, so that code run by them sees the final answer
  // from IsConnected and may start a new sign-in.
  _connecting = false;
  if (failed)
    Base::Log::e(kTag, "Sign-in failed: " + ForLog(err));
  else
    Base::Log::i(kTag, "Signed in as " + (_user ? _user->ToString() : std::string("nobody")));
  _stateChange.Raise();
  std::vector<Base::ErrorDelegate> callbacks;
  // The list is emptied before the first call. A callback that calls Login again then adds to a
  // fresh list, without disturbing this loop or being answered by the sign-in that has just ended.
  callbacks.swap(_loginCallbacks);
  for (const auto& cbk : callbacks)
    if (cbk) cbk(err);
}

void EngynGoogle::OnStats(const Engyn::SignIn::PlayGamesStats& stats) {
  // Without a tracker, or with a status other than 0 or -1, nothing is reported.
  if (!_eventTracker || (stats.Status != 0 && stats.Status != -1)) return;
  auto user = Attributes::MakeAttr<Attributes::AttrDic>();
  user->SetValue("avg_session_length", stats.AvgSessionLength);
  user->SetValue("churn_probability", stats.ChurnProbability);
  user->SetValue("days_since_last_played", stats.DaysSinceLastPlayed);
  user->SetValue("number_purchases", stats.NumberOfPurchases);
  user->SetValue("number_sessions", stats.NumberOfSessions);
  user->SetValue("session_percentile", stats.SessionPercentile);
  user->SetValue("spend_percentile", stats.SpendPercentile);
  // The platform's figure is not reported.
  user->SetValue("spend_probability", -1.0f);
  auto data = Attributes::MakeAttr<Attributes::AttrDic>();
  data->Set("user", user);
  _eventTracker->TrackSystemEvent(GoogleTexts::StatsEventName, data, {});
}

void EngynGoogle::Logout(Base::ErrorDelegate cbk) {
  if (_platform) _platform->SignOut();
  // The user is dropped before the event, so listeners that ask for it find none.
  _user.reset();
  _stateChange.Raise();
  if (cbk) cbk(std::nullopt);
}

std::vector<GoogleAchievement> EngynGoogle::Achievements() {
  std::vector<GoogleAchievement> out;
  // Returns copies in order of id, the order of the map, so the caller may change them freely.
  for (const auto& [id, achi] : _achievements) out.push_back(achi);
  return out;
}

void EngynGoogle::DownloadAchievements(Base::ErrorDelegate cbk) {
  if (!IsConnected()) {
    if (cbk) cbk(Base::Error(GoogleTexts::NotLoggedInText));
    return;
  }
  LoadAchievements(std::move(cbk));
}

// Makes no connection check itself: DownloadAchievements does that for outside callers, while
// AfterPlayer needs the load during a sign-in. The platform must not be null.
void EngynGoogle::LoadAchievements(Base::ErrorDelegate cbk) {
  const LifeGuard guard = _life.Guard();
  _platform->LoadAchievements(
      [this, guard,
       cbk = std::move(cbk)](const std::optional<std::vector<Engyn::SignIn::PlayGamesAchievement>>& list) {
        if (!guard) return;
        if (list) {
          // A new list replaces the old one whole, so achievements that are no longer listed
          // disappear. If an id comes twice, the later entry wins.
          _achievements.clear();
          for (const auto& a : *list) {
            GoogleAchievement achi(a.Id, a.CurrentSteps);
            achi.SetInfo(a.Title, a.Description, a.Completed, a.TotalSteps, a.Incremental, a.Image);
            _achievements[a.Id] = std::move(achi);
          }
        }
        if (cbk) cbk(std::nullopt);
      });
}

void EngynGoogle::UpdateAchievement(const GoogleAchievement& achievement, GoogleAchievementDelegate cbk) {
  if (!IsConnected()) {
    if (cbk) cbk(achievement, Base::Error(GoogleTexts::NotLoggedInText));
    return;
  }
  const LifeGuard guard = _life.Guard();
  // Downloads first, so that the step difference is worked out against the platform's current
  // figures and not those of an earlier load.
  DownloadAchievements(
      [this, guard, achi = achievement, cbk = std::move(cbk)](const OptionalError& err) mutable {
        if (!guard) return;
        if (!Base::Error::IsNullOrEmpty(err)) {
          if (cbk) cbk(achi, err);
          return;
        }
        StepAchievement(achi, std::move(cbk));
      });
}

void EngynGoogle::StepAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) {
  auto it = _achievements.find(achi.Id);
  if (it == _achievements.end() || it->second.IsUnlocked) return;
  // The caller gives a target total, while the platform takes an increment. With a target of 7 and
  // 4 steps stored, 3 are sent; a target of 4 or less sends nothing. The subtraction is done in 64
  // bits because the difference of two 32-bit values can overflow.
  const int64_t steps = static_cast<int64_t>(achi.CurrentSteps) - it->second.CurrentSteps;
  if (steps < 1) return;
  const LifeGuard guard = _life.Guard();
  // Copied out because the later download rebuilds the map and would leave the iterator invalid.
  const bool incremental = it->second.IsIncremental;
  auto done = [this, guard, achi, incremental, cbk = std::move(cbk)](bool success) {
    if (!guard) return;
    if (!success) {
      if (cbk)
        cbk(achi,
            Base::Error(incremental ? GoogleTexts::IncrementFailedText : GoogleTexts::UnlockFailedText));
      return;
    }
    // Loads again after a success so that the stored achievements include the new progress before
    // the caller hears of it. The caller gets back its own request, not the refreshed entry.
    DownloadAchievements([guard, achi, cbk](const OptionalError& err) {
      if (guard && cbk) cbk(achi, err);
    });
  };
  // An achievement without steps is unlocked outright: any target at least 1 above the stored
  // count reports the full 100.0, whatever its size.
  if (incremental)
    _platform->IncrementAchievement(achi.Id, static_cast<int32_t>(steps), std::move(done));
  else
    _platform->ReportProgress(achi.Id, GoogleTexts::UnlockedProgress, std::move(done));
}

void EngynGoogle::ResetAchievement(const GoogleAchievement& achi, GoogleAchievementDelegate cbk) {
  if (!IsConnected()) {
    if (cbk) cbk(achi, Base::Error(GoogleTexts::NotLoggedInText));
    return;
  }
  // The code is empty here: the message never carries a credential.
  if (_accessToken.empty()) {
    if (cbk) cbk(achi, Base::Error(GoogleTexts::InvalidAccessTokenText));
    return;
  }
  if (!_httpClient) {
    if (cbk) cbk(achi, Base::Error(GoogleTexts::NoHttpClientText));
    return;
  }
  // The code goes only to an https host, in the form body.
  if (!ApisHost.starts_with("https://")) {
    if (cbk) cbk(achi, Base::Error("The reset host is not https: " + ApisHost));
    return;
  }
  std::string host = ApisHost;
  while (host.ends_with('/')) host.pop_back();
  // The path prefix starts with a slash, hence the trimming of the host above. The id is escaped,
  // so "a/b" is sent as the single segment "a%2Fb".
  auto request = std::make_shared<Network::HttpRequest>(
      host + GoogleTexts::ResetPathPrefix + PathSegment(achi.Id) + GoogleTexts::ResetPathSuffix,
      Network::HttpRequest::MethodType::POST);
  request->AddBodyParam(GoogleTexts::AccessTokenField, _accessToken);
  const LifeGuard guard = _life.Guard();
  _httpClient->Send(request, [guard, achi,
                              cbk = std::move(cbk)](const std::shared_ptr<Network::HttpResponse>& resp) {
    if (!guard || !cbk) return;
    OptionalError err;
    if (!resp) {
      err = Base::Error("No answer");
    } else if (resp->HasError()) {
      const Base::Error& e = resp->GetError();
      // Prefers the response's own error and falls back on the status, so a bare 404 becomes "HTTP
      // 404".
      err = e.HasError() ? e : Base::Error(resp->StatusCode(), "HTTP " + std::to_string(resp->StatusCode()));
    }
    cbk(achi, err);
  });
}

void EngynGoogle::ShowAchievementsUI() {
  if (_platform) _platform->ShowAchievementsUI();
}

void EngynGoogle::LoadLeaderboard(const GoogleLeaderboard& ldb, uint32_t rowCount,
                                  GoogleLeaderboardDelegate cbk) {
  if (!IsConnected()) {
    if (cbk) cbk(std::make_shared<GoogleLeaderboard>(ldb), Base::Error(GoogleTexts::NotLoggedInText));
    return;
  }
  // The platform takes a signed count. A request for 3000000000 rows is cut to 2147483647 instead
  // of turning negative in the cast.
  const auto rows = static_cast<int32_t>(std::min<uint32_t>(rowCount, std::numeric_limits<int32_t>::max()));
  const LifeGuard guard = _life.Guard();
  _platform->LoadScores(
      ldb.Id, ldb.PlayerCentered ? PlayGamesScoreStart::PlayerCentered : PlayGamesScoreStart::TopScores, rows,
      ldb.FriendsOnly ? PlayGamesCollection::Social : PlayGamesCollection::Public, SpanOf(ldb.Scope),
      [this, guard, asked = ldb, cbk = std::move(cbk)](const Engyn::SignIn::PlayGamesScorePage& page) {
        if (!guard || !cbk) return;
        if (!page.Valid) {
          cbk(nullptr, Base::Error(GoogleTexts::ScoresNotValidText));
          return;
        }
        auto board = std::make_shared<GoogleLeaderboard>(
            page.Id, page.Title, page.PlayerScore, asked.FriendsOnly, asked.PlayerCentered, asked.Scope);
        std::vector<std::string> ids;
        for (const auto& score : page.Scores) {
          GoogleLeaderboardScoreEntry entry;
          entry.Rank = score.Rank;
          entry.Score = score.Value;
          board->Scores.push_back(entry);
          // `ids` and the board's scores are filled together, so index i means the same row in
          // both; the name lookup below depends on it.
          ids.push_back(score.UserId);
        }
        // The page holds user ids only, so names need a second request. Profiles are matched by id
        // and may come in any order; a user listed twice is named in both rows, and a row without
        // a profile keeps an empty name.
        _platform->LoadUsers(
            ids, [guard, board, ids, cbk](const std::vector<Engyn::SignIn::PlayGamesProfile>& profiles) {
              if (!guard) return;
              for (const auto& profile : profiles)
                for (size_t i = 0; i < ids.size(); ++i)
                  if (ids[i] == profile.Id) board->Scores[i].Name = profile.UserName;
              cbk(board, std::nullopt);
            });
      });
}

void EngynGoogle::UpdateLeaderboard(const GoogleLeaderboard& ldb, GoogleLeaderboardDelegate cbk) {
  auto board = std::make_shared<GoogleLeaderboard>(ldb);
  if (!IsConnected()) {
    if (cbk) cbk(board, Base::Error(GoogleTexts::NotLoggedInText));
    return;
  }
  const LifeGuard guard = _life.Guard();
  _platform->ReportScore(ldb.UserScore, ldb.Id, [guard, board, cbk = std::move(cbk)](bool success) {
    if (!guard || !cbk) return;
    // Hands back the copy made at the start, with the score as reported; no board is loaded again.
    cbk(board, success ? OptionalError() : OptionalError(Base::Error(GoogleTexts::ReportFailedText)));
  });
}

void EngynGoogle::ShowLeaderboardsUI(const std::string& id) {
  if (_platform && !id.empty()) _platform->ShowLeaderboardUI(id);
}

void EngynGoogle::IncrementEvent(const std::string& id, uint32_t quantity) {
  if (!_connecting && _platform && _platform->IsAuthenticated() && !id.empty())
    _platform->IncrementEvent(id, quantity);
}

Engyn::Ref<Engyn::Texture2D> EngynGoogle::GetUserPhoto(const std::string& userId) {
  if (!_platform) return nullptr;
  // Searches the platform's friend list, since the stored GoogleUser copies hold no picture. An id
  // that is not in that list gives null.
  for (const auto& f : _platform->Friends())
    if (f.Id == userId) return f.Image;
  return nullptr;
}

}  // namespace Lanternfold::Google
