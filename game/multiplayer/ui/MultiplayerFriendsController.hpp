/*
 * Lays out the screen where a player sees duel friends, searches them, challenges, removes or
 * blocks them, or connects the social login. Widget references come in through Fields, services
 * through the injection set up by DescribeDependencies, and Methods offers two handlers by name.
 * Grouping, sorting and filtering the rows belong to the list controller, which this screen refers
 * to and does not duplicate. The two subscriptions and the login callback are kept as members
 * because they have to be undone later.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/multiplayer/ui/MultiplayerFriendsListController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Declarations are enough here: a shared_ptr member may name an incomplete type, since its deleter
// is fixed where the object is created.
class FriendsManager;
class GameModel;
class IGameSocialConnectionController;
class InboxManager;
class SocialData;

// The duel friends, online first, each with the duels won and lost against them and a button
// that challenges them; a friend can be removed or blocked. Without friends, the invitation to
// connect the social login (or, connected, the empty note). The inbox refreshes while shown.
class MultiplayerFriendsController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerFriendsController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "MultiplayerFriends";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // The strings are what the visitor knows the members by, so a C++ member can be renamed as
    // long as its string stays the same.
    v("_topBarController", _topBarController);
    v("_friendsList", _friendsList);
    v("_friendsListController", _friendsListController);
    v("_noFriends", _noFriends);
    v("_connectToFacebook", _connectToFacebook);
    v("_facebookConnectButton", _facebookConnectButton);
    v("_loading", _loading);
    v("_searchField", _searchField);
    v("_searchButton", _searchButton);
  }
  template <class M>
  static void Methods(M& m) {
    // Reached by name as well as from C++, so the string and the signature without arguments
    // belong together.
    m("OnSearchClick", &MultiplayerFriendsController::OnSearchClick);
    m("ConnectToFacebook", &MultiplayerFriendsController::ConnectToFacebook);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerFriendsController>& d);

  void UpdateVisuals();
  void VisualsNoFriends();
  void VisualWithFriends();
  void ConnectToFacebook();
  void OnLoginToFacebook();
  void OnFriendListChanged();
  void OnFriendsStatusReady();
  void OnDeleteFriend(const SocialData& friendData);
  void DoDeleteFriend(const SocialData& friendData);
  void DoBlockFriend(const SocialData& friendData);
  void OnSearch(const std::string& text);
  void OnSearchClick();

  // These give read access to the reference itself, not ownership. A field the template leaves
  // unset gives an empty reference, so test it before use.
  const Engyn::Ref<MultiplayerFriendsListController>& List() const { return _friendsListController; }
  const Engyn::Ref<Engyn::SceneObject>& Loading() const { return _loading; }
  const Engyn::Ref<Engyn::SceneObject>& ConnectInvitation() const { return _connectToFacebook; }
  const Engyn::Ref<Engyn::SceneObject>& NoFriends() const { return _noFriends; }
  const Engyn::Ref<Engyn::SceneObject>& FriendsList() const { return _friendsList; }

 protected:
  void OnAppeared() override;
  void OnDisappeared() override;

 private:
  void Unsubscribe();

  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<Engyn::SceneObject> _friendsList;
  Engyn::Ref<MultiplayerFriendsListController> _friendsListController;
  Engyn::Ref<Engyn::SceneObject> _noFriends;
  Engyn::Ref<Engyn::SceneObject> _connectToFacebook;
  Engyn::Ref<Engyn::Button> _facebookConnectButton;
  Engyn::Ref<Engyn::SceneObject> _loading;
  Engyn::Ref<Engyn::InputField> _searchField;
  Engyn::Ref<Engyn::Button> _searchButton;

  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<FriendsManager> _friendsManager;
  std::shared_ptr<InboxManager> _inboxManager;
  std::shared_ptr<GameModel> _gameModel;
  // Holds this screen: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  // Two separate sources, so two handles: ending one leaves the other running.
  Engyn::Subscription _facebookFriendsAdded;
  Engyn::Subscription _friendListChanged;
  // Registered while set; removed by the same action.
  Engyn::Action<> _loginCallback;
  // Declared last and therefore destroyed first, before the callback, the subscriptions and the
  // services above it.
  Liveness _life;
};
