/*
 * Keeps the local player and the factory that builds it, and announces each load. Both
 * SetLocalPlayerData overloads build a new player through Load before raising the event, so
 * listeners already see it in LocalPlayer.
 */
#pragma once
#include <memory>

#include "framework/social-framework/ISocialManager.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Social {

class SocialManager : public Engyn::Object, public ISocialManager {
 public:
  SocialManager();

  const std::shared_ptr<SocialPlayerFactory>& PlayerFactory() const override { return _playerFactory; }
  // Affects later loads only, and must not be null when one runs.
  void SetPlayerFactory(std::shared_ptr<SocialPlayerFactory> factory) { _playerFactory = std::move(factory); }
  const std::shared_ptr<SocialPlayer>& LocalPlayer() const override { return _localPlayer; }
  // Swaps the player without raising the loaded event.
  void SetLocalPlayer(std::shared_ptr<SocialPlayer> player) { _localPlayer = std::move(player); }
  LocalPlayerLoadedEvent& OnLocalPlayerLoaded() override { return _onLocalPlayerLoaded; }

  void SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data,
                          const Base::IPlayerData& basicData) override;
  void SetLocalPlayerData(const Attributes::AttrPtr<Attributes::AttrDic>& data) override;

 private:
  void Load(const Attributes::AttrPtr<Attributes::AttrDic>& data);

  std::shared_ptr<SocialPlayerFactory> _playerFactory;
  // Null until the first load or SetLocalPlayer.
  std::shared_ptr<SocialPlayer> _localPlayer;
  LocalPlayerLoadedEvent _onLocalPlayerLoaded;
};

}  // namespace Lanternfold::Social
