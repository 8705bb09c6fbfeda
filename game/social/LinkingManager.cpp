/*
 * Holds back account links and merge confirmations until the game can take them. TryLinking opens
 * the gate once; TryShowLink hands a confirmation to the popup at once or parks it in the single
 * pending slot, from which ShowPendingLink takes it later. Both ways end in ShowLink, which
 * empties the slot first.
 */
#include "game/social/LinkingManager.hpp"

#include <utility>

#include "framework/base/Log.hpp"
#include "framework/login/ILinkingService.hpp"
#include "framework/tutorial/ITutorialManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/social/AccountMergePresenter.hpp"

void LinkingManager::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LinkingManager>& d) {
  d.Field(&LinkingManager::_linkingService, Lanternfold::Dependency::OptionalDependency());
  d.Field(&LinkingManager::_playerModel, Lanternfold::Dependency::OptionalDependency());
}

void LinkingManager::TryLinking() {
  if (_linkingDone || !_enabled) return;
  // Leaves before the done mark is set, so without a service a later call can still release the
  // links.
  if (!_linkingService) return;
  _linkingDone = true;
  // Set before the login call, so that CanLink already answers true while the links log in.
  _canLink = true;
  _linkingService->LoginLinks({});
}

void LinkingManager::TryShowLink(const std::shared_ptr<Lanternfold::Login::ILink>& link,
                                 Lanternfold::Login::LinkConfirmType type,
                                 const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
                                 Lanternfold::Login::ConfirmBackLinkDelegate cbk) {
  // Asked at each confirmation: the tutorials are bound after this manager.
  auto tutorials = RootServices::TryResolve<Lanternfold::Tutorial::ITutorialManager>();
  const bool tutorialActive = tutorials && tutorials->HasActive();
  if (_popup && _popup->TitleReady() && !tutorialActive) {
    (void)ShowLink(data, std::move(cbk));
    return;
  }
  _pending = PendingLink{link, type, data, std::move(cbk)};
}

Engyn::Ref<Engyn::Component> LinkingManager::ShowLink(
    const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
    Lanternfold::Login::ConfirmBackLinkDelegate cbk) {
  _pending.reset();
  if (!_popup) return {};
  return _popup->ShowMergePopup(_playerModel, data, std::move(cbk));
}

Engyn::Ref<Engyn::Component> LinkingManager::ShowPendingLink() {
  if (!_pending) {
    Lanternfold::Base::Log::e(kNoPendingLinkText);
    return {};
  }
  // Moved out first: ShowLink takes the data by reference and resets _pending, which would destroy
  // that data before the popup reads it.
  PendingLink pending = std::move(*_pending);
  return ShowLink(pending.Data, std::move(pending.Callback));
}
