/*
 * Declares a popup whose two tabs share one list, one ranking area and one pair of active and
 * loading views. The public display methods choose a tab, the private load methods fetch its data,
 * and the private On methods take the result and store it by type. Ranking construction sits in
 * static methods that use nothing of the popup, so they can be called without one. OnStart has to
 * run before a tab can load, as Init supplies the services and the loader.
 */
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/social/FacebookAndSocialData.hpp"
#include "game/social/RankingType.hpp"
#include "game/social/RankingUserData.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class IGameSocialConnectionController;
class IGameSocialUserManager;
class PlayerModel;
class RankingListController;
class RankingsDataLoader;
namespace Lanternfold::Facebook {
class IFacebook;
}

// The rankings: the friends tab built on the device from the friends' social data, the local tab
// from the back end with the player's own row added beyond the list. Opens on the friends tab.
class RankingsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RankingsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The resource name that LoadPrefab loads the popup by.
  static constexpr const char* TemplateName = "RankingsPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_friendsObjects", _friendsObjects);
    v("_localObjects", _localObjects);
    v("_scrollViewController", _scrollViewController);
    v("_activeRankingView", _activeRankingView);
    v("_loadingRankingView", _loadingRankingView);
    v("_connectArea", _connectArea);
    v("_noFriends", _noFriends);
    v("_rankingArea", _rankingArea);
    v("_rankingFriendsArea", _rankingFriendsArea);
    v("_rankingLocalArea", _rankingLocalArea);
    v("_localTabButton", _localTabButton);
    v("_friendsTabButton", _friendsTabButton);
  }
  template <class M>
  static void Methods(M& m) {
    // These handlers are registered under string names, so renaming a method means keeping its
    // string in step with whatever refers to it.
    m("DisplayFriendsRankings", &RankingsPopupController::DisplayFriendsRankings);
    m("DisplayLocalRankings", &RankingsPopupController::DisplayLocalRankings);
    m("Connect", &RankingsPopupController::Connect);
    m("Close", &RankingsPopupController::Close);
  }

  RankingsPopupController();
  // Both are defined in the source file because RankingsDataLoader is only declared here, and a
  // unique_ptr cannot destroy an incomplete type.
  ~RankingsPopupController() override;

  static Engyn::Ref<RankingsPopupController> LoadPrefab();

  void Init();
  void DisplayFriendsRankings();
  void DisplayLocalRankings();
  void Connect();
  void Close() override;
  void DisplayRanking(RankingType type);

  // The friends ranking with the player placed after every friend with at least as many points.
  static RankingData BuildFriendsRanking(const std::vector<FacebookAndSocialData>& friends,
                                         std::shared_ptr<RankingUserData> player);
  // 1 + the friends from the top with at least the player's points.
  static int32_t FindLocalPlayerRank(const std::vector<std::shared_ptr<RankingUserData>>& list,
                                     int64_t points);
  // Returns null for a friend without social data. Position is not set here; BuildFriendsRanking
  // numbers the entries once they are in order.
  static std::shared_ptr<RankingUserData> CreateRankingUserData(const FacebookAndSocialData& friendData);

  RankingType CurrentRankingType() const { return _currentRankingType; }
  bool Hiding() const { return _hiding; }
  // Null until the tab's ranking has been stored.
  const RankingData* Ranking(RankingType type) const;
  const Engyn::Ref<RankingListController>& List() const { return _scrollViewController; }
  const Engyn::Ref<Engyn::SceneObject>& ConnectArea() const { return _connectArea; }
  const Engyn::Ref<Engyn::SceneObject>& NoFriends() const { return _noFriends; }
  const Engyn::Ref<Engyn::SceneObject>& LoadingView() const { return _loadingRankingView; }
  const Engyn::Ref<Engyn::RectTransform>& RankingArea() const { return _rankingArea; }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RankingsPopupController>& d);

 protected:
  void OnStart() override;
  void OnDisappearing() override;
  void OnDestroyed() override;

 private:
  void LoadFriendsData();
  void LoadLocalData();
  void OnFriends(const std::vector<FacebookAndSocialData>& friends);
  // By value, because the player's portrait or row is added before the ranking is stored.
  void OnLocalRanking(RankingData ranking);
  void DisplayTabs(RankingType type);
  void DisplayLoadingView(RankingType type);
  void DisplayActiveView();
  void DisplayAndHideSpecificsElements(RankingType type);

  // Holds the finished rankings by tab. Entries are never removed, so once a tab is loaded,
  // DisplayRanking serves it from here for the life of the popup.
  std::map<RankingType, RankingData> _rankings;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _friendsObjects;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _localObjects;
  // DisplayRanking alone changes this. Init starts the friends load directly, so the value stays
  // Local until the friends arrive or a tab is chosen.
  RankingType _currentRankingType = RankingType::Local;
  // Goes to true on closing, disappearing or destruction and is not reset, so data arriving
  // afterwards is ignored.
  bool _hiding = false;
  // Null until Init, and owned by the popup: destroying it revokes its own guard, which drops an
  // answer still on its way.
  std::unique_ptr<RankingsDataLoader> _rankingsDataLoader;
  Engyn::Ref<RankingListController> _scrollViewController;
  // This view and the loading view are switched as a pair, one on and the other off.
  Engyn::Ref<Engyn::SceneObject> _activeRankingView;
  Engyn::Ref<Engyn::SceneObject> _loadingRankingView;
  Engyn::Ref<Engyn::SceneObject> _connectArea;
  Engyn::Ref<Engyn::SceneObject> _noFriends;
  Engyn::Ref<Engyn::RectTransform> _rankingArea;
  // These two rectangles serve as layouts: their geometry is copied to _rankingArea, and they are
  // not switched on or off here.
  Engyn::Ref<Engyn::RectTransform> _rankingFriendsArea;
  Engyn::Ref<Engyn::RectTransform> _rankingLocalArea;
  Engyn::Ref<Engyn::Button> _localTabButton;
  Engyn::Ref<Engyn::Button> _friendsTabButton;
  // The four services are optional and may be null after injection, so each use checks first.
  std::shared_ptr<IGameSocialUserManager> _socialUserManager;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Facebook::IFacebook> _facebook;
  std::shared_ptr<IGameSocialConnectionController> _connectionController;
  // Source of the guards held by load callbacks; revoked in OnDestroyed and again in the
  // destructor.
  Liveness _life;
};
