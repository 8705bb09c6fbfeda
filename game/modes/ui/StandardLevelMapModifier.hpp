#pragma once
#include <array>
#include <memory>
#include <string>

#include "game/model/LevelType.hpp"
#include "game/modes/IMapModifier.hpp"
#include "game/modes/ModeServices.hpp"

class AvatarsModelCollection;
class IGameSocialConnectionController;
class IGameSocialUserManager;
class LevelManager;
class PlayerModel;

// The campaign map's look: node pictures by level type, grey labels on blocked nodes, larger
// giant nodes, and on a fixed set of levels the avatar and name of a made-up player, for players
// who never connected to the social network, so the map does not look empty.
class StandardLevelMapModifier : public IMapModifier {
 public:
  static constexpr const char* _kNodeSufix = "_node";
  static constexpr const char* _kPressSufix = "_press";
  // Numbers are printed in dark ink on the nodes' light faces, locked or not.
  static constexpr Engyn::Color _kBlockLabelColor{0.149f, 0.149f, 0.184f, 1.f};
  static constexpr Engyn::Color kOpenLabelColor{0.149f, 0.149f, 0.184f, 1.f};
  static constexpr float kGiantNodeScale = 1.2f;
  static const std::array<bool, 50> _kFakeUsersLevelDistribution;

  struct Services {
    std::shared_ptr<IGameSocialUserManager> SocialUserManager;
    std::shared_ptr<IGameSocialConnectionController> SocialConnectionController;
    std::shared_ptr<const AvatarsModelCollection> Avatars;
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<::LevelManager> LevelManager;
  };

  // The services of the root.
  StandardLevelMapModifier();
  explicit StandardLevelMapModifier(Services services) : _services(std::move(services)) {}
  // Those a bundle holds.
  explicit StandardLevelMapModifier(const ModeServices& services);

  void DoWithNodeLevelImage(NodeState nodeAvailability, const LevelModelShared& level,
                            TextAction action) override;
  void DoWithEndPathImage(TextAction) override {}
  bool NeedToHideComingSoonText() override { return false; }
  void DoWithButtomImagePressed(NodeState state, const LevelModelShared& level, TextAction action) override;
  void DoWithPortraitContainerImage(TextAction) override {}
  void DoWithTimerBackground(TextAction) override {}
  void DoWithNodeColor(NodeState state, ColorAction action) override;
  void DoWithNodeScale(const LevelModelShared& level, std::function<void(float)> action) override;
  void DoWithTimerColor(ColorAction) override {}
  void DoIfPlayer(int32_t levelNumber, const std::string& language, std::function<void()> isPlayerAction,
                  std::function<void()> noPlayerAction) override;
  bool TryDisplayFakeUser(int32_t levelNumber, const std::string& language, Engyn::Image& image) override;
  bool ShowGameTypeReminders() override { return true; }
  std::string GetUserName(int32_t levelNumber, const std::string& language, bool forceFB) override;
  bool TryDisplayNextFakeUser(int32_t levelNumber, Engyn::Image& image, int32_t& userLevel) override;
  bool TryDisplayPreviousFakeUser(int32_t levelNumber, Engyn::Image& image, int32_t& userLevel) override;

  // No real user on the level and the level one of the distribution's.
  bool CanBeFakeUser(int32_t levelNumber, const std::string& language) const;
  // The avatar id the made-up player of the level shows; empty without avatars.
  std::string GetAvatarIdForFakeUser(int32_t levelNumber) const;
  // The type's name in lower case followed by "_node".
  static std::string GetImageName(LevelType enumKey);
  static bool IsFakeUserLevel(int64_t levelNumber);

 private:
  bool HasConnectedBefore() const;
  // Loads the level's made-up avatar; false when there is none to load.
  bool LoadFakeAvatar(int32_t levelNumber, Engyn::Image& image) const;

  Services _services;
};
