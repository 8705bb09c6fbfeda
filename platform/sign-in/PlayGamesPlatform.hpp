#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn::SignIn {

// How the client is set up when it starts: whether it asks for a server authorisation code,
// and whether it forces a new one on every sign-in.
struct PlayGamesConfig {
  bool RequestServerAuthCode = false;
  bool ForceRefreshServerAuthCode = false;
};

// A Play Games account: the local player (with its authenticated and underage flags) or a friend.
struct PlayGamesPlayer {
  std::string Id;
  std::string UserName;
  std::string ImageUrl;
  bool Authenticated = false;
  bool Underage = false;
  Ref<Texture2D> Image;
};

// The player's statistics as the platform keeps them. `Status` 0 is success, -1 success from the
// platform's cache; anything else is a failure and the figures mean nothing.
struct PlayGamesStats {
  int32_t Status = 0;
  float AvgSessionLength = 0.f;
  float ChurnProbability = 0.f;
  int32_t DaysSinceLastPlayed = 0;
  int32_t NumberOfPurchases = 0;
  int32_t NumberOfSessions = 0;
  float SessionPercentile = 0.f;
  float SpendPercentile = 0.f;
  float SpendProbability = 0.f;
};

struct PlayGamesAchievement {
  std::string Id;
  std::string Title;
  std::string Description;
  int32_t CurrentSteps = 0;
  int32_t TotalSteps = 0;
  bool Completed = false;
  bool Incremental = false;
  Ref<Texture2D> Image;
};

enum class PlayGamesScoreStart : int32_t { TopScores = 0, PlayerCentered = 1 };
enum class PlayGamesCollection : int32_t { Public = 0, Social = 1 };
enum class PlayGamesTimeSpan : int32_t { Daily = 0, Weekly = 1, AllTime = 2 };

struct PlayGamesScore {
  std::string UserId;
  int64_t Value = 0;
  int64_t Rank = 0;
};

// One page of a board's scores; `Valid` false when the platform could not load it.
struct PlayGamesScorePage {
  bool Valid = false;
  std::string Id;
  std::string Title;
  int64_t PlayerScore = 0;
  std::vector<PlayGamesScore> Scores;
};

struct PlayGamesProfile {
  std::string Id;
  std::string UserName;
};

// The outside Play Games client as the service calls it. The sign-in may answer on any thread;
// every other answer comes on the main thread.
class IPlayGamesPlatform {
 public:
  using SignInCallback = std::function<void(bool success, const std::string& error)>;
  using DoneCallback = std::function<void()>;
  using SuccessCallback = std::function<void(bool success)>;
  using StatsCallback = std::function<void(const PlayGamesStats& stats)>;
  // No list when the platform could not load one.
  using AchievementsCallback =
      std::function<void(const std::optional<std::vector<PlayGamesAchievement>>& list)>;
  using ScoresCallback = std::function<void(const PlayGamesScorePage& page)>;
  using ProfilesCallback = std::function<void(const std::vector<PlayGamesProfile>& profiles)>;

  virtual ~IPlayGamesPlatform() = default;

  // The app's web client id, set before Initialize; the server authorisation code is issued for it.
  virtual void SetupGameInfo(const std::string& webClientId) = 0;
  virtual void Initialize(const PlayGamesConfig& config) = 0;
  virtual void Authenticate(bool silent, SignInCallback cbk) = 0;
  // Safe to ask from any thread.
  virtual bool IsAuthenticated() const = 0;
  virtual PlayGamesPlayer LocalPlayer() const = 0;
  // A credential: handed on, never logged. Empty when the platform has none.
  virtual std::string ServerAuthCode() const = 0;
  virtual void LoadFriends(DoneCallback cbk) = 0;
  // The local player's friends as last loaded.
  virtual std::vector<PlayGamesPlayer> Friends() const = 0;
  virtual void LoadStats(StatsCallback cbk) = 0;
  virtual void SignOut() = 0;

  virtual void LoadAchievements(AchievementsCallback cbk) = 0;
  virtual void IncrementAchievement(const std::string& id, int32_t steps, SuccessCallback cbk) = 0;
  virtual void ReportProgress(const std::string& id, double progress, SuccessCallback cbk) = 0;
  virtual void ShowAchievementsUI() = 0;

  virtual void LoadScores(const std::string& boardId, PlayGamesScoreStart start, int32_t rowCount,
                          PlayGamesCollection collection, PlayGamesTimeSpan span, ScoresCallback cbk) = 0;
  virtual void LoadUsers(const std::vector<std::string>& userIds, ProfilesCallback cbk) = 0;
  virtual void ReportScore(int64_t score, const std::string& boardId, SuccessCallback cbk) = 0;
  virtual void ShowLeaderboardUI(const std::string& boardId) = 0;

  virtual void IncrementEvent(const std::string& eventId, uint32_t steps) = 0;
};

}  // namespace Engyn::SignIn
