#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/social-framework/SocialPlayer.hpp"
#include "framework/social-framework/SocialPlayerFactory.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Social {

using LocalPlayerLoadedEvent = Engyn::Event<const Attributes::AttrPtr<Attributes::AttrDic>&>;

// The local player and the one player factory every social service reads players through.
class ISocialManager {
 public:
  virtual ~ISocialManager() = default;
  virtual const std::shared_ptr<SocialPlayerFactory>& PlayerFactory() const = 0;
  // Null until set.
  virtual const std::shared_ptr<SocialPlayer>& LocalPlayer() const = 0;
  // Raised with the dictionary the local player was made from.
  virtual LocalPlayerLoadedEvent& OnLocalPlayerLoaded() = 0;
  // The player read from `data`, with the id, name and level of `basicData` and score 0.
  virtual void SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data,
                                  const Base::IPlayerData& basicData) = 0;
  virtual void SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data) = 0;
};

}  // namespace Lanternfold::Social
