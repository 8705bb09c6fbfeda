/*
 * Plain value types that carry achievements and leaderboards between callers and the Google
 * service, together with the callback signatures that return them. The same types serve as request
 * and result, so which fields matter depends on the call: a request fills in an id and a few
 * settings, and the service fills in the rest.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Google {

using OptionalError = std::optional<Base::Error>;

// An achievement: as downloaded, or as a caller's target progress (its id and steps).
class GoogleAchievement {
 public:
  std::string Id;
  // As a target this is the total to reach, not the steps to add; the service subtracts the steps
  // already recorded.
  int32_t CurrentSteps = 0;
  int32_t TotalSteps = 0;
  std::string Name;
  std::string Description;
  Engyn::Ref<Engyn::Texture2D> Image;
  bool IsIncremental = false;
  bool IsUnlocked = false;

  GoogleAchievement() = default;
  GoogleAchievement(std::string id, int32_t currentSteps) : Id(std::move(id)), CurrentSteps(currentSteps) {}
  // Fills in the descriptive part only; the id and current steps stay as the constructor set them.
  // `steps` here is the total.
  void SetInfo(std::string name, std::string description, bool unlocked, int32_t steps, bool incremental,
               Engyn::Ref<Engyn::Texture2D> image) {
    Name = std::move(name);
    Description = std::move(description);
    IsUnlocked = unlocked;
    TotalSteps = steps;
    IsIncremental = incremental;
    Image = std::move(image);
  }
};

// The time span of a board's scores.
enum class GoogleLeaderboardScope : int32_t { Today = 0, Week = 1, AllTime = 2 };

class GoogleLeaderboardScoreEntry {
 public:
  // Filled in after the scores, once the player's profile is found; until then it is empty.
  std::string Name;
  int64_t Rank = 0;
  int64_t Score = 0;
};

// A board: what to ask for, a score to report, or a loaded page of scores.
class GoogleLeaderboard {
 public:
  std::string Id;
  std::string Title;
  bool FriendsOnly = false;
  bool PlayerCentered = false;
  // The score to send when reporting, or the player's own score on a loaded page.
  int64_t UserScore = 0;
  GoogleLeaderboardScope Scope = GoogleLeaderboardScope::AllTime;
  // Kept in the order the platform returned them.
  std::vector<GoogleLeaderboardScoreEntry> Scores;

  GoogleLeaderboard() = default;
  GoogleLeaderboard(std::string id, bool friendsOnly, bool playerCentered, GoogleLeaderboardScope scope)
      : Id(std::move(id)), FriendsOnly(friendsOnly), PlayerCentered(playerCentered), Scope(scope) {}
  // Suits a score report: the filters stay at their defaults, which are public, top scores and all
  // time.
  GoogleLeaderboard(std::string id, int64_t score) : Id(std::move(id)), UserScore(score) {}
  GoogleLeaderboard(std::string id, std::string title, int64_t score, bool friendsOnly, bool playerCentered,
                    GoogleLeaderboardScope scope)
      : Id(std::move(id)),
        Title(std::move(title)),
        FriendsOnly(friendsOnly),
        PlayerCentered(playerCentered),
        UserScore(score),
        Scope(scope) {}
};

using GoogleAchievementDelegate =
    std::function<void(const GoogleAchievement& achi, const OptionalError& err)>;
// The board is none when a load failed.
using GoogleLeaderboardDelegate =
    std::function<void(const std::shared_ptr<GoogleLeaderboard>& ldb, const OptionalError& err)>;

}  // namespace Lanternfold::Google
