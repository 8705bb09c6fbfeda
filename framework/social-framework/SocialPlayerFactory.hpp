#pragma once
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/social-framework/SocialPlayer.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

// Reads and writes players through an ordered list of element factories, one per component kind.
class SocialPlayerFactory : public Engyn::Object {
 public:
  class IFactory {
   public:
    virtual ~IFactory() = default;
    // The component read from the player dictionary, or null for none.
    virtual std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) = 0;
    // Writes the player's component of this kind, when it has one.
    virtual void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) = 0;
  };

  class BasicDataFactory : public IFactory {
   public:
    std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) override;
    void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) override;
  };

  class OnlineStatusFactory : public IFactory {
   public:
    std::shared_ptr<SocialPlayer::IComponent> CreateElement(const Attributes::AttrDic& dic) override;
    void SerializeElement(const SocialPlayer& player, Attributes::AttrDic& dic) override;
  };

  // Basic data first, online status second.
  SocialPlayerFactory();

  std::shared_ptr<SocialPlayer> CreateSocialPlayer(const Attributes::AttrDic& dic) const;
  // Each factory in order; a later factory's component of a class replaces an earlier one.
  void ParseSocialPlayer(SocialPlayer& player, const Attributes::AttrDic& dic) const;
  Attributes::AttrPtr<Attributes::AttrDic> SerializeSocialPlayer(const SocialPlayer& player) const;
  void AddFactory(std::shared_ptr<IFactory> factory);
  const std::vector<std::shared_ptr<IFactory>>& Factories() const { return _factories; }

 private:
  std::vector<std::shared_ptr<IFactory>> _factories;
};

}  // namespace Lanternfold::Social
