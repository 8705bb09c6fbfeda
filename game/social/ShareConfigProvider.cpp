/*
 * Copies the share globals into fields each time the game is loaded, then tells the listeners of
 * Loaded. The constructor subscribes to the app event and the destructor unsubscribes, so the
 * event keeps no action bound to a destroyed object.
 */
#include "game/social/ShareConfigProvider.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ConfigModel.hpp"

ShareConfigProvider::ShareConfigProvider(std::shared_ptr<ConfigModel> config,
                                         std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents)
    : _config(std::move(config)), _appEvents(std::move(appEvents)) {
  if (_appEvents)
    _appEvents->GameWasLoaded().Add(kGameWasLoadedPriority,
                                    Engyn::Action<>::Bind(this, &ShareConfigProvider::OnGameLoaded));
}

ShareConfigProvider::~ShareConfigProvider() {
  if (_appEvents)
    _appEvents->GameWasLoaded().Remove(Engyn::Action<>::Bind(this, &ShareConfigProvider::OnGameLoaded));
}

void ShareConfigProvider::OnGameLoaded() {
  if (_config) {
    const ConfigModel& config = *_config;
    _useConfigLink = config.GetGlobal(_kInviteUseConfigLink)->AsValue()->ToBool();
    _configLink = config.GetGlobal(_kInviteLinkGlobalKey)->AsValue()->ToString();
    _imageUrl = config.GetGlobal(_kInviteImageGlobalKey)->AsValue()->ToString();
    _appsFlyerChannel = config.GetGlobal(_kAppsFlyerLinkChannel)->AsValue()->ToString();
    _appsFlyerCampaign = config.GetGlobal(_kAppsFlyerLinkCampaign)->AsValue()->ToString();
    _multiInviteGoal = config.GetGlobal(_kInviteMultiGoalKey)->AsValue()->ToInt();
  }
  // Raised after the fields are set, so listeners read the new values; without a configuration it
  // is raised too, with the values unchanged.
  _loaded.Raise();
}
