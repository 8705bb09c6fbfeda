/*
 * Runs the duel friends screen, switching between a connect invitation, a no-friends panel and the
 * friends list. Appearing subscribes to friend changes and then picks the panel; with friends
 * present, a status request is made and its answer builds the rows. Deleting or blocking goes
 * through a confirmation popup and then rebuilds the rows directly. Callbacks carry a life guard
 * or a weak reference, since they can arrive after the screen is gone.
 */
#include "game/multiplayer/ui/MultiplayerFriendsController.hpp"

#include <vector>

#include "framework/dependency/Services.hpp"
#include "game/model/GameModel.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/InboxManager.hpp"
#include "game/social/SocialData.hpp"

void MultiplayerFriendsController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerFriendsController>& d) {
  using C = MultiplayerFriendsController;
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&C::_socialConnectionController, OptionalDependency());
  d.Field(&C::_friendsManager, OptionalDependency());
  d.Field(&C::_inboxManager, OptionalDependency());
  d.Field(&C::_gameModel, OptionalDependency());
  // Held weakly, so it has to be locked at each use and may turn out to be gone.
  d.WeakField(&C::_stack, OptionalDependency());
}

// Runs on each appearance and again after a login, so whatever it sets up must be undone by
// Unsubscribe first.
void MultiplayerFriendsController::OnAppeared() {
  UIViewController::OnAppeared();
  if (auto bar = _topBarController ? _topBarController->TopBarView() : Engyn::Ref<TopBarView>())
    bar->OnAppear();
  Lanternfold::Dependency::Services::Inject(*this);
  // The lambdas capture a raw this, so each one tests the guard before touching the screen.
  LifeGuard guard = _life.Guard();
  if (_friendsManager) {
    _facebookFriendsAdded = _friendsManager->OnFacebookFriendsAdded.Subscribe([this, guard] {
      if (guard) OnLoginToFacebook();
    });
    _friendListChanged = _friendsManager->OnFriendListChanged.Subscribe([this, guard] {
      if (guard) OnFriendListChanged();
    });
  }
  const MultiplayerModel* config = _gameModel ? _gameModel->MultiplayerModel().get() : nullptr;
  // The refresh interval comes from the game's multiplayer settings; without them automatic
  // updating is not started here.
  if (_inboxManager && config)
    _inboxManager->EnableAutoUpdate(static_cast<float>(config->Settings().FriendsRefreshIntervalSeconds));
  UpdateVisuals();
}

// Friend changes are not followed while the screen is hidden; the next OnAppeared subscribes again
// and redraws from the current list.
void MultiplayerFriendsController::OnDisappeared() {
  Unsubscribe();
  if (_inboxManager) _inboxManager->DisableAutoUpdate();
  UIViewController::OnDisappeared();
}

void MultiplayerFriendsController::Unsubscribe() {
  // Unregistering needs the very callback that was registered, so this comes before the field is
  // cleared. The cleared field in turn lets VisualsNoFriends register again.
  if (_socialConnectionController && _loginCallback)
    _socialConnectionController->UnregisterOnLoginCallback(_loginCallback, {});
  _loginCallback = {};
  _facebookFriendsAdded.Reset();
  _friendListChanged.Reset();
}

void MultiplayerFriendsController::UpdateVisuals() {
  if (!_friendsManager || !_friendsManager->HasFriends()) {
    VisualsNoFriends();
    return;
  }
  VisualWithFriends();
  // Turned on before the request, so that even an immediate answer leaves the indicator off, as
  // OnFriendsStatusReady hides it.
  if (_loading) _loading->SetActive(true);
  LifeGuard guard = _life.Guard();
  _friendsManager->RequestFriendsStatus([this, guard] {
    if (guard) OnFriendsStatusReady();
  });
}

// Also reached from OnFriendsStatusReady when no friends remain, hence the list and the loading
// indicator are both switched off here.
void MultiplayerFriendsController::VisualsNoFriends() {
  if (_friendsList) _friendsList->SetActive(false);
  if (_loading) _loading->SetActive(false);
  // A missing connection controller counts as not connected and shows the invitation.
  const bool connected = _socialConnectionController && _socialConnectionController->IsConnected();
  if (_noFriends) _noFriends->SetActive(connected);
  if (_connectToFacebook) _connectToFacebook->SetActive(!connected);
  if (connected) return;
  Engyn::WeakRef<MultiplayerFriendsController> self(Engyn::Ref<MultiplayerFriendsController>(this));
  if (_facebookConnectButton) {
    _facebookConnectButton->OnClick().RemoveAllListeners();
    _facebookConnectButton->OnClick().AddListener([self] {
      if (auto screen = self.Lock()) screen->ConnectToFacebook();
    });
  }
  // This method can run several times during one appearance; the test keeps the login callback
  // registered just once.
  if (_socialConnectionController && !_loginCallback) {
    LifeGuard guard = _life.Guard();
    _loginCallback = Engyn::Action<>([this, guard] {
      if (guard) OnLoginToFacebook();
    });
    _socialConnectionController->RegisterOnLoginCallback(_loginCallback, {});
  }
}

// Runs twice in a normal refresh, before the status request and again on its answer, so listeners
// are removed before being added.
void MultiplayerFriendsController::VisualWithFriends() {
  if (_noFriends) _noFriends->SetActive(false);
  if (_connectToFacebook) _connectToFacebook->SetActive(false);
  if (_friendsList) _friendsList->SetActive(true);
  Engyn::WeakRef<MultiplayerFriendsController> self(Engyn::Ref<MultiplayerFriendsController>(this));
  if (_searchField) {
    // Both events filter the list: it narrows while the player types and again when editing ends.
    for (auto* event : {&_searchField->OnEndEdit(), &_searchField->OnValueChanged()}) {
      event->RemoveAllListeners();
      event->AddListener([self](const std::string& text) {
        if (auto screen = self.Lock()) screen->OnSearch(text);
      });
    }
  }
  if (_searchButton) {
    _searchButton->OnClick().RemoveAllListeners();
    _searchButton->OnClick().AddListener([self] {
      if (auto screen = self.Lock()) screen->OnSearchClick();
    });
  }
}

void MultiplayerFriendsController::ConnectToFacebook() {
  // No social login is built into this game: the invitation stays and nothing opens.
  SoundPlayer::Play("btn_close");
}

// Reached both from the login callback and from newly added Facebook friends. Dropping the old
// subscriptions first keeps the repeated OnAppeared from building on a stale login callback.
void MultiplayerFriendsController::OnLoginToFacebook() {
  Unsubscribe();
  OnAppeared();
}

void MultiplayerFriendsController::OnFriendListChanged() {
  UpdateVisuals();
}

void MultiplayerFriendsController::OnFriendsStatusReady() {
  // Checked again because the friends may have changed since the request, and because
  // DoDeleteFriend and DoBlockFriend call this directly.
  if (!_friendsManager || !_friendsManager->HasFriends()) {
    VisualsNoFriends();
    return;
  }
  VisualWithFriends();
  std::vector<MultiplayerFriendCellData> rows;
  Engyn::WeakRef<MultiplayerFriendsController> self(Engyn::Ref<MultiplayerFriendsController>(this));
  for (const auto& [id, data] : _friendsManager->Friends()) {
    // An entry without data gets no row, since a row takes its name and portrait from it.
    if (!data) continue;
    const FriendMatchHistory& history = _friendsManager->GetMatchHistory(id);
    MultiplayerFriendCellData row;
    row.UserData = data;
    row.WinsAgainstHim = history.Wins;
    row.LosesAgainstHim = history.Losses;
    row.IsOnline = _friendsManager->IsFriendOnline(id);
    row.IsFacebookFriend = _friendsManager->IsFacebookFriend(id);
    // The row's callback can outlive the screen, so it holds a weak reference.
    row.OnDelete = [self](const SocialData& friendData) {
      if (auto screen = self.Lock()) screen->OnDeleteFriend(friendData);
    };
    rows.push_back(std::move(row));
  }
  if (_loading) _loading->SetActive(false);
  if (_friendsListController) _friendsListController->SetItems(rows);
}

// Removes nothing itself: it opens the confirmation, and the chosen action does the work. Without
// the stack or the popup template the click has no effect.
void MultiplayerFriendsController::OnDeleteFriend(const SocialData& friendData) {
  auto stack = _stack.Lock();
  auto popupTemplate = ConfirmationAvatarPopupController::LoadNeutralTemplate();
  if (!stack || !popupTemplate) return;
  // The popup stays open after this call returns, while the list may be rebuilt, so its callbacks
  // share a copy instead of the caller's reference.
  auto shown = std::make_shared<SocialData>(friendData);
  const bool social = _friendsManager && _friendsManager->IsFacebookFriend(friendData.ID);
  Engyn::WeakRef<MultiplayerFriendsController> self(Engyn::Ref<MultiplayerFriendsController>(this));
  // Used in both cases: as the main action for a Facebook friend, and as the second action beside
  // removal for the others.
  auto block = [self, shown] {
    if (auto screen = self.Lock()) screen->DoBlockFriend(*shown);
  };
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationAvatarPopupController>(
      *stack, popupTemplate, [shown, social, block, self](ConfirmationAvatarPopupController& popup) {
        popup.SetAvatar(*shown);
        popup.SetTitleAndDescription("campaign_language_confirm", "remove_popup_warning", {shown->Name});
        // A friend of the social login stays a friend there: it can only be blocked here.
        if (social) {
          popup.SetConfirmationCallback(block, "blacklist_block_button");
          return;
        }
        popup.SetConfirmationCallback(
            [self, shown] {
              if (auto screen = self.Lock()) screen->DoDeleteFriend(*shown);
            },
            "remove_popup_remove");
        popup.SetSecondActionConfirmationCallback(block, "blacklist_block_button");
      });
}

void MultiplayerFriendsController::DoDeleteFriend(const SocialData& friendData) {
  if (_friendsManager) _friendsManager->RemoveCustomFriend(friendData);
  // Rebuilds the rows without a new status request. If that was the last friend and HasFriends is
  // now false, the screen changes to VisualsNoFriends.
  OnFriendsStatusReady();
}

void MultiplayerFriendsController::DoBlockFriend(const SocialData& friendData) {
  if (_friendsManager) _friendsManager->BlockUserId(friendData.ID, "friends_list", "");
  OnFriendsStatusReady();
}

void MultiplayerFriendsController::OnSearch(const std::string& text) {
  if (_friendsListController) _friendsListController->FilterList(text);
}

// Applies the same filter as typing does, using the field's current text.
void MultiplayerFriendsController::OnSearchClick() {
  OnSearch(_searchField ? _searchField->Text() : std::string());
}
