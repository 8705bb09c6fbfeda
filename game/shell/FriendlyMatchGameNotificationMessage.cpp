#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"

#include "game/model/RootServices.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"

bool FriendlyMatchGameNotificationMessage::CanAppear() const {
  // A message made from a push, not by the container: asked at each check.
  auto manager = RootServices::TryResolve<FriendlyMatchManager>();
  return !manager || !manager->PopupIsShown();
}
