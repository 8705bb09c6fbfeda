/*
 * Puts the loading sequence's questions and errors to the player through alerts and popups. The
 * handler keeps no services or popups of its own: each method resolves what it needs when called
 * and has its own answer for when that is absent. Upgrade answers travel back through the
 * callback, where true stands for the forced upgrade's button and false lets loading go on.
 */
#include "game/shell/ui/GameErrorHandler.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/GameUpdateManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/LinkingManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using namespace Lanternfold;
using Dependency::Services;

void GameErrorHandler::ShowUpgrade(const Login::UpgradeData* data, GameLoading::UpgradeCallback callback) {
  // Missing data counts as not forced and goes on to the suggested upgrade.
  if (data && data->Type == Login::UpgradeType::Forced) {
    auto alert = NewAlert();
    alert->SetTitle(Text(UpgradeTitle));
    alert->SetMessage(Text(UpgradeMessage));
    alert->SetButtons({Text(OkButton)});
    // The button index is ignored, as the alert has a single button. The lambda holds its own copy
    // of the callback, since the answer may come after this method has returned.
    alert->Show([callback](int32_t) {
      if (callback) callback(true);
    });
    return;
  }
  // Asked at use, not when the loading sequence makes this handler: making them with it would move
  // them ahead in the start.
  if (auto manager = Services::Resolve<GameUpdateManager>()) {
    manager->ShowSuggestedUpgrade(data, std::move(callback));
    return;
  }
  // Nothing to ask with: the loading sequence goes on without the store.
  if (callback) callback(false);
}

void GameErrorHandler::ShowLink(const std::shared_ptr<Login::ILink>& link, Login::LinkConfirmType type,
                                const Attributes::AttrPtr<Attributes::Attr>& data,
                                Login::ConfirmBackLinkDelegate cbk) {
  // Asked at use, as above.
  if (auto linking = Services::Resolve<LinkingManager>())
    linking->TryShowLink(link, type, data, std::move(cbk));
}

bool GameErrorHandler::TryShowOfflineError() {
  // Asked at use, as above.
  auto watcher = Services::Resolve<Connectivity::ISessionWatcher>();
  // An absent watcher counts as not offline.
  if (!watcher || watcher->Session() != Connectivity::SessionMode::Offline) return false;
  Engyn::Ref<GUIControl::PopupsController> popups = FindPopups();
  // False here means only that nothing was shown; the session is still offline, so callers cannot
  // read false as being online.
  if (!popups) return false;
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *popups, ConfirmationPopupController::LoadTemplate(), [](ConfirmationPopupController& popup) {
        popup.SetTitleAndDescription(OfflineTitleKey, OfflineMessageKey);
        // No action follows the button; only its text is chosen here.
        popup.SetConfirmationCallback(nullptr, OfflineButtonKey);
      });
  return true;
}

Engyn::Ref<GUIControl::PopupsController> GameErrorHandler::FindPopups() {
  // Searched for at each call and not kept, so a popup stack from an earlier scene is never
  // reused.
  return Engyn::SceneObject::FindFirstComponent<GUIControl::PopupsController>();
}
