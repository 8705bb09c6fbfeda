#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sign-in/PlayGamesPlatform.hpp"

namespace Engyn::SignIn {

// For tests: a Play Games client whose player, friends and answers are scripted. The sign-in
// answers at once unless `SignInAtOnce` is false; then it waits for AnswerSignIn, which any
// thread may call (AnswerSignInOnThread calls it from a thread of its own; Join waits for it).
// Other answers come at once, or when released after Hold(kind).
//
//   platform->SignInAtOnce = false;
//   platform->AnswerSignInOnThread(true, "");
//   platform->Hold("achievements"); ... platform->Release("achievements");
class FakePlayGamesPlatform final : public IPlayGamesPlatform {
 public:
  // The local player once signed in; its `Authenticated` flag is the platform's.
  PlayGamesPlayer Player{"g-1", "Fern Moss", "https://img.example/g-1.png", false, false, nullptr};
  std::vector<PlayGamesPlayer> FriendList;
  PlayGamesStats Stats{0, 12.5f, 0.25f, 3, 2, 40, 0.5f, 0.75f, 0.9f};
  std::vector<PlayGamesAchievement> AchievementList;
  std::string AuthCode = "fake-server-auth-code";
  PlayGamesScorePage Page;
  std::map<std::string, std::string> ProfileNames;
  bool SignInAtOnce = true;
  // After a sign-in the local player still reads as not authenticated (a platform fault).
  bool PlayerStaysUnauthenticated = false;

  // Main thread calls by name: "setup <id>", "init", "signin silent|ui", "friends", "stats",
  // "signout", "achievements", "increment <id> <n>", "progress <id> <p>", "show achievements",
  // "scores <id> <start> <rows> <collection> <span>", "users <ids,>", "report <id> <score>",
  // "show leaderboard <id>", "event <id> <n>".
  std::vector<std::string> Calls;
  PlayGamesConfig LastConfig;

  ~FakePlayGamesPlatform() override { Join(); }

  // The next call of that kind fails: "signin" (with `error`), "achievements" (no list),
  // "increment", "progress", "report", "scores" (a page not valid).
  void FailNext(const std::string& kind, std::string error = "failed") {
    _fail[kind].push_back(std::move(error));
  }
  void Hold(const std::string& kind) { _held.insert(kind); }
  // Answers the held calls of that kind in order, and stops holding it.
  void Release(const std::string& kind) {
    _held.erase(kind);
    auto waiting = std::move(_waiting[kind]);
    _waiting.erase(kind);
    for (auto& answer : waiting) answer();
  }
  size_t Held(const std::string& kind) const {
    auto it = _waiting.find(kind);
    return it == _waiting.end() ? 0 : it->second.size();
  }

  // Answers every sign-in waiting, on the calling thread.
  void AnswerSignIn(bool success, const std::string& error) {
    std::vector<SignInCallback> waiting;
    {
      std::lock_guard lock(_mutex);
      waiting.swap(_signIns);
      if (success) _authenticated = true;
    }
    for (auto& cbk : waiting)
      if (cbk) cbk(success, error);
  }
  void AnswerSignInOnThread(bool success, std::string error) {
    Join();
    _thread = std::thread([this, success, error = std::move(error)] { AnswerSignIn(success, error); });
  }
  void Join() {
    if (_thread.joinable()) _thread.join();
  }
  size_t WaitingSignIns() const {
    std::lock_guard lock(_mutex);
    return _signIns.size();
  }
  // As if a sign-in from an earlier run were still valid.
  void SetAuthenticated(bool value) {
    std::lock_guard lock(_mutex);
    _authenticated = value;
  }

  void SetupGameInfo(const std::string& webClientId) override { Calls.push_back("setup " + webClientId); }
  void Initialize(const PlayGamesConfig& config) override {
    Calls.push_back("init");
    LastConfig = config;
  }
  void Authenticate(bool silent, SignInCallback cbk) override {
    Calls.push_back(silent ? "signin silent" : "signin ui");
    const std::optional<std::string> failure = Take("signin");
    {
      std::lock_guard lock(_mutex);
      _signIns.push_back(std::move(cbk));
    }
    if (failure)
      AnswerSignIn(false, *failure);
    else if (SignInAtOnce)
      AnswerSignIn(true, "");
  }
  bool IsAuthenticated() const override {
    std::lock_guard lock(_mutex);
    return _authenticated;
  }
  PlayGamesPlayer LocalPlayer() const override {
    PlayGamesPlayer player = Player;
    player.Authenticated = IsAuthenticated() && !PlayerStaysUnauthenticated;
    return player;
  }
  std::string ServerAuthCode() const override { return IsAuthenticated() ? AuthCode : std::string(); }
  void LoadFriends(DoneCallback cbk) override {
    Calls.push_back("friends");
    Later("friends", [this, cbk = std::move(cbk)] {
      _friends = FriendList;
      if (cbk) cbk();
    });
  }
  std::vector<PlayGamesPlayer> Friends() const override { return _friends; }
  void LoadStats(StatsCallback cbk) override {
    Calls.push_back("stats");
    Later("stats", [this, cbk = std::move(cbk)] {
      if (cbk) cbk(Stats);
    });
  }
  void SignOut() override {
    Calls.push_back("signout");
    SetAuthenticated(false);
  }

  void LoadAchievements(AchievementsCallback cbk) override {
    Calls.push_back("achievements");
    const bool fails = Take("achievements").has_value();
    Later("achievements", [this, fails, cbk = std::move(cbk)] {
      if (!cbk) return;
      if (fails)
        cbk(std::nullopt);
      else
        cbk(AchievementList);
    });
  }
  void IncrementAchievement(const std::string& id, int32_t steps, SuccessCallback cbk) override {
    Calls.push_back("increment " + id + " " + std::to_string(steps));
    const bool ok = !Take("increment");
    if (ok)
      if (PlayGamesAchievement* a = Find(id)) {
        a->CurrentSteps = std::min(a->TotalSteps, a->CurrentSteps + steps);
        a->Completed = a->CurrentSteps >= a->TotalSteps;
      }
    if (cbk) cbk(ok);
  }
  void ReportProgress(const std::string& id, double progress, SuccessCallback cbk) override {
    Calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(progress)));
    const bool ok = !Take("progress");
    if (ok && progress >= 100.0)
      if (PlayGamesAchievement* a = Find(id)) a->Completed = true;
    if (cbk) cbk(ok);
  }
  void ShowAchievementsUI() override { Calls.push_back("show achievements"); }

  void LoadScores(const std::string& boardId, PlayGamesScoreStart start, int32_t rowCount,
                  PlayGamesCollection collection, PlayGamesTimeSpan span, ScoresCallback cbk) override {
    Calls.push_back("scores " + boardId + " " + std::to_string(static_cast<int>(start)) + " " +
                    std::to_string(rowCount) + " " + std::to_string(static_cast<int>(collection)) + " " +
                    std::to_string(static_cast<int>(span)));
    PlayGamesScorePage page = Page;
    if (Take("scores")) page.Valid = false;
    Later("scores", [page = std::move(page), cbk = std::move(cbk)] {
      if (cbk) cbk(page);
    });
  }
  void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback cbk) override {
    std::string joined;
    for (const auto& id : userIds) joined += (joined.empty() ? "" : ",") + id;
    Calls.push_back("users " + joined);
    std::vector<PlayGamesProfile> profiles;
    for (const auto& id : userIds)
      if (auto it = ProfileNames.find(id); it != ProfileNames.end()) profiles.push_back({id, it->second});
    Later("users", [profiles = std::move(profiles), cbk = std::move(cbk)] {
      if (cbk) cbk(profiles);
    });
  }
  void ReportScore(int64_t score, const std::string& boardId, SuccessCallback cbk) override {
    Calls.push_back("report " + boardId + " " + std::to_string(score));
    const bool ok = !Take("report");
    if (cbk) cbk(ok);
  }
  void ShowLeaderboardUI(const std::string& boardId) override {
    Calls.push_back("show leaderboard " + boardId);
  }
  void IncrementEvent(const std::string& eventId, uint32_t steps) override {
    Calls.push_back("event " + eventId + " " + std::to_string(steps));
  }

 private:
  std::optional<std::string> Take(const std::string& kind) {
    auto it = _fail.find(kind);
    if (it == _fail.end() || it->second.empty()) return std::nullopt;
    std::string error = std::move(it->second.front());
    it->second.pop_front();
    return error;
  }
  PlayGamesAchievement* Find(const std::string& id) {
    for (auto& a : AchievementList)
      if (a.Id == id) return &a;
    return nullptr;
  }
  void Later(const std::string& kind, std::function<void()> answer) {
    if (_held.contains(kind))
      _waiting[kind].push_back(std::move(answer));
    else
      answer();
  }

  mutable std::mutex _mutex;
  bool _authenticated = false;
  std::vector<SignInCallback> _signIns;
  std::thread _thread;
  std::vector<PlayGamesPlayer> _friends;
  std::map<std::string, std::deque<std::string>> _fail;
  std::set<std::string> _held;
  std::map<std::string, std::vector<std::function<void()>>> _waiting;
};

}  // namespace Engyn::SignIn
