/*
 * Fetches the blocked players from the back end and gives them to the list as rows, each with its
 * own unblock action. OnAppeared binds the search controls and sends the ids; the answer becomes
 * rows; an unblock sends the remaining ids again. One connection is tracked at a time, and a new
 * load cancels the one before it. Searching works on the rows already loaded and sends nothing.
 */
#include "game/multiplayer/ui/BlockListViewController.hpp"

#include <utility>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/IHttpConnection.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialDataUsersRequest.hpp"

using Lanternfold::Base::Log;
using Lanternfold::Network::HttpResponse;

void BlockListViewController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BlockListViewController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // All three are optional, so the code tests each pointer before using it.
  d.Field(&BlockListViewController::_friendsManager, OptionalDependency());
  d.Field(&BlockListViewController::_httpClient, OptionalDependency());
  d.Field(&BlockListViewController::_loginEndpoint, OptionalDependency());
}

BlockListViewController::~BlockListViewController() {
  // Guards end before the connection is released, so an answer that still arrives finds its guard
  // dead and leaves the screen alone.
  _life.Revoke();
  if (_connection) _connection->Release();
}

void BlockListViewController::OnAwake() {
  UIViewController::OnAwake();
  Lanternfold::Dependency::Services::Inject(*this);
}

void BlockListViewController::OnAppeared() {
  UIViewController::OnAppeared();
  if (auto bar = _topBarController ? _topBarController->TopBarView() : Engyn::Ref<TopBarView>())
    bar->OnAppear();
  Engyn::WeakRef<BlockListViewController> self(Engyn::Ref<BlockListViewController>(this));
  if (_searchField) {
    // Both events share one handler: the list filters while the player types and again when
    // editing ends. OnAppeared can run more than once, so old listeners are removed or each
    // appearance would add another.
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
  // With nobody blocked, no request is sent and the loading view is not touched.
  if (_friendsManager && !_friendsManager->BlockedUserIds().empty())
    LoadBlockedUserData(_friendsManager->BlockedUserIds());
}

void BlockListViewController::LoadBlockedUserData(const std::vector<std::string>& ids) {
  if (_loadingView) _loadingView->SetActive(true);
  if (!_httpClient || !_loginEndpoint) {
    Log::w("Block list: no back end to ask for the blocked players");
    return;
  }
  SocialDataUsersRequest request(SocialDataUsersRequest::JoinIds(ids), *_loginEndpoint);
  // The field is emptied before Cancel runs, so nothing called from there can find the old
  // connection in it.
  if (auto previous = std::exchange(_connection, nullptr)) previous->Cancel();
  // The answer's lambda captures a raw this; the guard tells it whether the screen still exists.
  LifeGuard guard = _life.Guard();
  // The answer may come before Send returns: its connection is then no longer in flight.
  auto answered = std::make_shared<bool>(false);
  auto connection = _httpClient->Send(request.Request(),
                                      [this, guard, answered](const std::shared_ptr<HttpResponse>& response) {
                                        *answered = true;
                                        // Tested before any member is used, since the screen may
                                        // be destroyed by now. The answered flag above is shared,
                                        // not a member, so setting it is fine either way.
                                        if (!guard) return;
                                        _connection = nullptr;
                                        OnBlockedUserDataRequestResponse(response);
                                      });
  // After an immediate answer the handler has already cleared the field, and storing the
  // connection now would keep a finished one as if it were pending.
  if (!*answered) _connection = std::move(connection);
}

void BlockListViewController::OnBlockedUserDataRequestResponse(
    const std::shared_ptr<HttpResponse>& response) {
  // No response at all counts as a failure too and is logged with status 0.
  if (!response || response->HasError()) {
    Log::e("Block list: the blocked players' request failed (" +
           std::to_string(response ? response->StatusCode() : 0) + ")");
    return;
  }
  const auto& body = response->Body();
  // A response without a body is read as zero bytes.
  auto players = SocialDataUsersRequest::ReadAnswer(
      body ? std::span<const uint8_t>(body->data(), body->size()) : std::span<const uint8_t>());
  if (!players) {
    Log::e("Block list: the blocked players' answer is not a JSON object");
    return;
  }
  std::vector<BlockListCellData> rows;
  Engyn::WeakRef<BlockListViewController> self(Engyn::Ref<BlockListViewController>(this));
  for (auto& player : *players) {
    // Copied before the move on the next line empties the player's pointer.
    const std::string id = player->ID;
    // The row's action may outlive the screen, so it holds it weakly. The ids are read after the
    // unblock, so the new request follows the manager's current list.
    rows.push_back({std::move(player), [self, id] {
                      auto screen = self.Lock();
                      if (!screen || !screen->_friendsManager) return;
                      screen->_friendsManager->UnBlockUserId(id);
                      screen->LoadBlockedUserData(screen->_friendsManager->BlockedUserIds());
                    }});
  }
  if (_loadingView) _loadingView->SetActive(false);
  if (_blockedListListController) _blockedListListController->SetItems(rows);
}

void BlockListViewController::OnSearch(const std::string& text) {
  if (_blockedListListController) _blockedListListController->FilterList(text);
}

void BlockListViewController::OnSearchClick() {
  // Without a search field the text is empty, which brings every row back.
  OnSearch(_searchField ? _searchField->Text() : std::string());
}
