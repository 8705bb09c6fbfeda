#include "game/social/ui/LinkingPopupInserter.hpp"

#include "game/model/RootServices.hpp"
#include "game/social/LinkingManager.hpp"

LinkingPopupInserter::LinkingPopupInserter() : _linkingManager(RootServices::TryResolve<LinkingManager>()) {}

Engyn::Ref<PopupInserter::UIViewController> LinkingPopupInserter::StartImpl() {
  if (!_linkingManager) return {};
  return Engyn::RefCast<UIViewController>(_linkingManager->ShowPendingLink());
}

bool LinkingPopupInserter::IsNotReady() {
  return !_linkingManager || !_linkingManager->HasPendingLinking();
}
