/*
 * Decides how campaign map nodes look and which levels show a made-up player. Pictures, colours
 * and scales go out through callbacks, which may be empty. Made-up players follow a fixed pattern
 * that repeats every 50 levels, so a level gives the same answer each time without anything being
 * stored. The avatar methods share IsFakeUserLevel for the choice of level and LoadFakeAvatar for
 * the picture; missing services are tolerated throughout.
 */
#include "game/modes/ui/StandardLevelMapModifier.hpp"

#include <cctype>
#include <cstdlib>
#include <limits>

#include "framework/utils/EnumUtils.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"

// Indexed by the level number modulo 50, so the flagged levels are 4, 12, 24, 36 and 43, then 54,
// 62 and so on.
const std::array<bool, 50> StandardLevelMapModifier::_kFakeUsersLevelDistribution = [] {
  std::array<bool, 50> flags{};
  for (size_t index : {4, 12, 24, 36, 43}) flags[index] = true;
  return flags;
}();

StandardLevelMapModifier::StandardLevelMapModifier() : StandardLevelMapModifier(ModeServices::FromRoot()) {}

StandardLevelMapModifier::StandardLevelMapModifier(const ModeServices& services)
    : StandardLevelMapModifier(Services{.SocialUserManager = services.SocialUsers,
                                        .SocialConnectionController = services.SocialConnection,
                                        .Avatars = services.Game ? services.Game->Avatars() : nullptr,
                                        .Player = services.Player,
                                        .LevelManager = services.Levels}) {}

std::string StandardLevelMapModifier::GetImageName(LevelType enumKey) {
  std::string name(Lanternfold::Utils::EnumUtils<LevelType>::GetName(enumKey));
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + _kNodeSufix;
}

bool StandardLevelMapModifier::IsFakeUserLevel(int64_t levelNumber) {
  // A remainder takes the sign of the level number in C++, so the absolute value keeps the index
  // within 0 to 49: 62 and -12 both read index 12.
  return _kFakeUsersLevelDistribution[static_cast<size_t>(std::llabs(levelNumber % 50))];
}

void StandardLevelMapModifier::DoWithNodeLevelImage(NodeState, const LevelModelShared& level,
                                                    TextAction action) {
  if (action) action(GetImageName(level.Type));
}

void StandardLevelMapModifier::DoWithButtomImagePressed(NodeState, const LevelModelShared& level,
                                                        TextAction action) {
  // The press suffix follows the node suffix, so a name ends in "_node_press".
  if (action) action(GetImageName(level.Type) + _kPressSufix);
}

void StandardLevelMapModifier::DoWithNodeColor(NodeState state, ColorAction action) {
  if (action) action(state == NodeState::Blocked ? _kBlockLabelColor : kOpenLabelColor);
}

void StandardLevelMapModifier::DoWithNodeScale(const LevelModelShared& level,
                                               std::function<void(float)> action) {
  if (action) action(level.Type == LevelType::GIANT ? kGiantNodeScale : 1.f);
}

void StandardLevelMapModifier::DoIfPlayer(int32_t levelNumber, const std::string&,
                                          std::function<void()> isPlayerAction,
                                          std::function<void()> noPlayerAction) {
  // The player stands on the first level still to be won, as the player model reports it. Without
  // a player model, every level takes the other action.
  const bool isPlayer = _services.Player && levelNumber == _services.Player->HighestLevelNotCompleted();
  const auto& action = isPlayer ? isPlayerAction : noPlayerAction;
  if (action) action();
}

bool StandardLevelMapModifier::HasConnectedBefore() const {
  return _services.SocialConnectionController && _services.SocialConnectionController->HasConnectedBefore();
}

bool StandardLevelMapModifier::CanBeFakeUser(int32_t levelNumber, const std::string& language) const {
  // A real user on the level rules out a made-up one. Without a user manager, the pattern alone
  // decides.
  if (_services.SocialUserManager && _services.SocialUserManager->IsPlayerInLevel(levelNumber, language))
    return false;
  return IsFakeUserLevel(levelNumber);
}

std::string StandardLevelMapModifier::GetAvatarIdForFakeUser(int32_t levelNumber) const {
  if (!_services.Avatars || _services.Avatars->AvatarsCollection().empty()) return {};
  const auto& avatars = _services.Avatars->AvatarsCollection();
  const auto count = static_cast<int64_t>(avatars.size());
  // The remainder is turned into an index by taking one off, with 0 treated as 1 to stay in range.
  // With 10 avatars, level 12 gives 2 and so index 1, while levels 20 and 21 both give index 0.
  const int64_t k = std::llabs(levelNumber % count);
  return avatars[static_cast<size_t>(std::max<int64_t>(k, 1) - 1)].first;
}

bool StandardLevelMapModifier::LoadFakeAvatar(int32_t levelNumber, Engyn::Image& image) const {
  const std::string avatarId = GetAvatarIdForFakeUser(levelNumber);
  // The image is left untouched when there is no avatar.
  if (avatarId.empty()) return false;
  AvatarHelper::LoadAvatar(image, avatarId);
  return true;
}

bool StandardLevelMapModifier::TryDisplayFakeUser(int32_t levelNumber, const std::string& language,
                                                  Engyn::Image& image) {
  if (!CanBeFakeUser(levelNumber, language) || HasConnectedBefore()) return false;
  return LoadFakeAvatar(levelNumber, image);
}

std::string StandardLevelMapModifier::GetUserName(int32_t levelNumber, const std::string& language,
                                                  bool forceFB) {
  if (!_services.SocialUserManager) return {};
  IGameSocialUserManager& social = *_services.SocialUserManager;
  std::string name = social.GetUserName(levelNumber, language, forceFB);
  // A name found by the user manager wins. Either condition in the brackets is enough for a
  // made-up name, whereas TryDisplayFakeUser shows an avatar only when both hold.
  if (social.ShouldDisplayUserName() && name.empty() &&
      (CanBeFakeUser(levelNumber, language) || !HasConnectedBefore()))
    return social.GetFakeUserName(levelNumber);
  return name;
}

bool StandardLevelMapModifier::TryDisplayNextFakeUser(int32_t levelNumber, Engyn::Image& image,
                                                      int32_t& userLevel) {
  // Starts after the given level, in 64 bits so that adding one to the largest level number cannot
  // overflow. The widest gap in the pattern is 12, so the loop is short: from 43 it stops at 54.
  int64_t m = int64_t{levelNumber} + 1;
  while (!IsFakeUserLevel(m)) ++m;
  if (m > std::numeric_limits<int32_t>::max()) {
    userLevel = std::numeric_limits<int32_t>::max();
    return false;
  }
  // Set before the checks below, so the caller learns the level even when false is returned. With
  // 50 levels, a search from 43 reports 54 and returns false.
  userLevel = static_cast<int32_t>(m);
  const int64_t levels = _services.LevelManager && _services.LevelManager->Levels()
                             ? _services.LevelManager->Levels()->GetNumOfLevels()
                             : 0;
  if (m > levels) return false;
  return LoadFakeAvatar(userLevel, image);
}

bool StandardLevelMapModifier::TryDisplayPreviousFakeUser(int32_t levelNumber, Engyn::Image& image,
                                                          int32_t& userLevel) {
  // Starts at the given level itself, unlike the search for the next one: 24 gives 24 and 30 also
  // gives 24. From 3 it runs down to 0, reports 0 and returns false.
  int32_t m = levelNumber;
  while (m >= 1 && !IsFakeUserLevel(m)) --m;
  userLevel = m < 1 ? 0 : m;
  if (m < 1) return false;
  return LoadFakeAvatar(m, image);
}
