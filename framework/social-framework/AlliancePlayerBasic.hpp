#pragma once
#include <cstdint>
#include <string>

#include "framework/social-framework/SocialPlayerFactory.hpp"

namespace Lanternfold::Social {

// The alliance a player belongs to and the player's rank in it.
class AlliancePlayerBasic : public SocialPlayer::IComponent {
 public:
  bool IsInAlliance() const { return !Id.empty(); }
  void ClearInfo();
  std::string ToString() const override;

  std::string Id;
  std::string Name;
  int32_t Avatar = 0;
  int32_t Rank = 0;
};

// "alliance" {"id", "name", "avatar", "role"}; the flat "allianceId", "allianceName",
// "allianceAvatarId", "memberType" only when "alliance" is absent or has no keys.
class AlliancePlayerBasicFactory : public SocialPlayerFactory::IFactory {
 public:
  std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) override;
  void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) override;
};

// The player dictionary's "alliance" object, added when it holds none.
Attributes::AttrPtr<Attributes::AttrDic> AllianceObjectFor(Attributes::AttrDic& dic);

}  // namespace Lanternfold::Social
