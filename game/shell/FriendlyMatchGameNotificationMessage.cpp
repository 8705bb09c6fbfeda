#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"

#include "game/model/RootServices.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"

bool FriendlyMatchGameNotificationMessage::CanAppear() const {
  auto manager = RootServices::TryResolve<FriendlyMatchManager>();
  return !manager || !manager->PopupIsShown();
}
