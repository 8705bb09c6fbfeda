/*
 * Declares the screen that shows the blocked players and lets the player search and unblock them.
 * Scene parts are bound by name in Fields and the services by DescribeDependencies. A pending
 * request is tied to the screen by two members: the connection, which can be cancelled, and the
 * liveness, which silences late answers.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/multiplayer/ui/BlockListListController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Forward declarations are enough here, as the header only holds shared pointers and references to
// these types.
class FriendsManager;
namespace Lanternfold::Login {
class ILoginEndpoint;
}
namespace Lanternfold::Network {
class HttpResponse;
class IHttpClient;
class IHttpConnection;
}  // namespace Lanternfold::Network

// The players the player blocked, fetched from the back end by id each time the screen appears
// and after each unblock. A failed fetch keeps the loading view and the rows as they were.
class BlockListViewController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BlockListViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "BlockList";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // The text is the name under which the visitor meets the field; renaming the member alone does
    // not change it.
    v("_topBarController", _topBarController);
    v("_blockedListListController", _blockedListListController);
    v("_loadingView", _loadingView);
    v("_activeView", _activeView);
    v("_searchField", _searchField);
    v("_searchButton", _searchButton);
  }
  template <class M>
  static void Methods(M& m) {
    // Makes the search click reachable by name, apart from the listener added in OnAppeared.
    m("OnSearchClick", &BlockListViewController::OnSearchClick);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BlockListViewController>& d);

  ~BlockListViewController() override;

  // Shows the loading view, then asks for all the ids in one request.
  void LoadBlockedUserData(const std::vector<std::string>& ids);
  // Accepts null, which it treats as a failed request.
  void OnBlockedUserDataRequestResponse(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  // An empty text shows all rows.
  void OnSearch(const std::string& text);
  void OnSearchClick();

  const Engyn::Ref<BlockListListController>& List() const { return _blockedListListController; }
  const Engyn::Ref<Engyn::SceneObject>& LoadingView() const { return _loadingView; }

 protected:
  void OnAwake() override;
  void OnAppeared() override;

 private:
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<BlockListListController> _blockedListListController;
  Engyn::Ref<Engyn::SceneObject> _loadingView;
  Engyn::Ref<Engyn::SceneObject> _activeView;
  Engyn::Ref<Engyn::InputField> _searchField;
  Engyn::Ref<Engyn::Button> _searchButton;

  std::shared_ptr<FriendsManager> _friendsManager;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  // Null when no answer is awaited.
  std::shared_ptr<Lanternfold::Network::IHttpConnection> _connection;
  // Members are destroyed in reverse order of declaration, so new ones belong above this.
  Liveness _life;  // last: ends the answers' guards first
};
