/*
 * Shows the pending account link through the linking manager, and reports not ready while there is
 * no manager or nothing is pending.
 */
#include "game/social/ui/LinkingPopupInserter.hpp"

#include <utility>

#include "game/social/LinkingManager.hpp"

LinkingPopupInserter::LinkingPopupInserter(std::shared_ptr<LinkingManager> linkingManager)
    : _linkingManager(std::move(linkingManager)) {}

Engyn::Ref<PopupInserter::UIViewController> LinkingPopupInserter::StartImpl() {
  if (!_linkingManager) return {};
  return Engyn::RefCast<UIViewController>(_linkingManager->ShowPendingLink());
}

bool LinkingPopupInserter::IsNotReady() {
  return !_linkingManager || !_linkingManager->HasPendingLinking();
}
