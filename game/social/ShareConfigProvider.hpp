/*
 * Keeps a copy of the share settings, so that the getters answer from fields without looking into
 * the configuration. OnGameLoaded renews the copy and then raises Loaded, which is the moment to
 * read the settings or read them again.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/social/IShareConfigProvider.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
namespace Lanternfold::AppEvents {
class IAppEvents;
}

// The share settings, read from the configuration's globals at every game load; false, empty and
// 0 before the first.
class ShareConfigProvider : public Engyn::Object, public IShareConfigProvider {
 public:
  // These keys must match the names of the configuration's globals exactly, as they are looked up
  // just as written here.
  static constexpr const char* _kInviteUseConfigLink = "share_config_link_enabled";
  static constexpr const char* _kInviteLinkGlobalKey = "share_link";
  static constexpr const char* _kInviteImageGlobalKey = "share_image_url";
  static constexpr const char* _kAppsFlyerLinkChannel = "share_appsflyer_link_channel";
  static constexpr const char* _kAppsFlyerLinkCampaign = "share_appsflyer_link_campaign";
  static constexpr const char* _kInviteMultiGoalKey = "share_multi_invite_goal";
  static constexpr int32_t kGameWasLoadedPriority = 0;

  ShareConfigProvider(std::shared_ptr<ConfigModel> config,
                      std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents);
  ~ShareConfigProvider() override;
  // Not copyable: the subscription is bound to this object's address, so a copy would not be
  // subscribed itself and would miss every game load.
  ShareConfigProvider(const ShareConfigProvider&) = delete;
  ShareConfigProvider& operator=(const ShareConfigProvider&) = delete;

  bool UseConfigLink() const override { return _useConfigLink; }
  // This and the other texts are references to the fields: the next game load changes what a kept
  // reference shows, so copy a text that must stay the same.
  const std::string& ConfigLink() const override { return _configLink; }
  const std::string& ImageUrl() const override { return _imageUrl; }
  const std::string& AppsFlyerChannel() const override { return _appsFlyerChannel; }
  const std::string& AppsFlyerCampaign() const override { return _appsFlyerCampaign; }
  int32_t MultiInviteGoal() const override { return _multiInviteGoal; }
  Engyn::Event<>& Loaded() override { return _loaded; }

  // The game-was-loaded action: reads the globals, then raises Loaded.
  void OnGameLoaded();

 private:
  std::shared_ptr<ConfigModel> _config;
  // Held as long as this object lives, because the destructor needs it to unsubscribe.
  std::shared_ptr<Lanternfold::AppEvents::IAppEvents> _appEvents;
  bool _useConfigLink = false;
  std::string _configLink;
  std::string _imageUrl;
  std::string _appsFlyerChannel;
  std::string _appsFlyerCampaign;
  int32_t _multiInviteGoal = 0;
  Engyn::Event<> _loaded;
};
