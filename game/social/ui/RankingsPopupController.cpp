/*
 * Fills the rankings popup from two sources and shows one tab at a time. OnStart leads to Init,
 * which injects the services, creates the loader and starts on the friends. DisplayRanking is the
 * hub: it shows a ranking already kept in _rankings, or starts that tab's load, whose callback
 * stores the result and comes back to DisplayRanking. Friends are sorted and ranked here, while
 * the local list comes from the loader with the player's position. Late callbacks are dropped once
 * _hiding is set or _life is revoked.
 */
#include "game/social/ui/RankingsPopupController.hpp"

#include <algorithm>
#include <utility>

#include "framework/dependency/Services.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/social/ui/RankingListController.hpp"
#include "game/social/ui/RankingsDataLoader.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::Dependency::Services;

// Defined here, where RankingsDataLoader is a complete type, because the unique_ptr member needs
// that to destroy it.
RankingsPopupController::RankingsPopupController() = default;

RankingsPopupController::~RankingsPopupController() {
  _life.Revoke();
}

Engyn::Ref<RankingsPopupController> RankingsPopupController::LoadPrefab() {
  return Engyn::Resources::Load<RankingsPopupController>(TemplateName);
}

void RankingsPopupController::OnStart() {
  UIViewController::OnStart();
  Init();
}

void RankingsPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RankingsPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&RankingsPopupController::_socialUserManager, OptionalDependency());
  d.Field(&RankingsPopupController::_playerModel, OptionalDependency());
  d.Field(&RankingsPopupController::_facebook, OptionalDependency());
  d.Field(&RankingsPopupController::_connectionController, OptionalDependency());
}

void RankingsPopupController::Init() {
  Services::Inject(*this);
  _rankingsDataLoader = std::make_unique<RankingsDataLoader>();
  LoadFriendsData();
}

void RankingsPopupController::OnDisappearing() {
  _hiding = true;
  UIViewController::OnDisappearing();
}

void RankingsPopupController::OnDestroyed() {
  _hiding = true;
  // Revoked already at this point, without waiting for the destructor, so that a pending callback
  // no longer reaches a destroyed popup.
  _life.Revoke();
  UIViewController::OnDestroyed();
}

// Null means that the tab has not been loaded yet. The pointer leads into the map, so a later
// store for the same type changes what it points to.
const RankingData* RankingsPopupController::Ranking(RankingType type) const {
  auto it = _rankings.find(type);
  return it == _rankings.end() ? nullptr : &it->second;
}

void RankingsPopupController::DisplayFriendsRankings() {
  DisplayRanking(RankingType::Friends);
  SoundPlayer::Play("btn_close");
}

void RankingsPopupController::DisplayLocalRankings() {
  DisplayRanking(RankingType::Local);
  SoundPlayer::Play("btn_close");
}

void RankingsPopupController::Connect() {
  if (_connectionController) _connectionController->Login(FacebookActionSource::Rankings);
  Close();
}

void RankingsPopupController::Close() {
  // Set before the base class closes, so an answer arriving during the closing is ignored.
  _hiding = true;
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

void RankingsPopupController::DisplayTabs(RankingType type) {
  // The button of the open tab is disabled, which keeps it from being pressed again, and the other
  // one is enabled.
  if (_localTabButton) _localTabButton->SetInteractable(type != RankingType::Local);
  if (_friendsTabButton) _friendsTabButton->SetInteractable(type != RankingType::Friends);
}

void RankingsPopupController::DisplayLoadingView(RankingType type) {
  const Engyn::Ref<Engyn::RectTransform>& layout =
      type == RankingType::Local ? _rankingLocalArea : _rankingFriendsArea;
  // One ranking area serves both tabs: it takes over the anchors, position and size of the tab's
  // layout rectangle. Without that rectangle it stays where it was.
  if (_rankingArea && layout) {
    _rankingArea->SetAnchorMin(layout->AnchorMin());
    _rankingArea->SetAnchorMax(layout->AnchorMax());
    _rankingArea->SetAnchoredPosition(layout->AnchoredPosition());
    _rankingArea->SetSizeDelta(layout->SizeDelta());
  }
  if (_activeRankingView) _activeRankingView->SetActive(false);
  if (_loadingRankingView) _loadingRankingView->SetActive(true);
}

void RankingsPopupController::DisplayActiveView() {
  if (_activeRankingView) _activeRankingView->SetActive(true);
  if (_loadingRankingView) _loadingRankingView->SetActive(false);
}

void RankingsPopupController::DisplayAndHideSpecificsElements(RankingType type) {
  for (const auto& object : _friendsObjects)
    if (object) object->SetActive(type == RankingType::Friends);
  for (const auto& object : _localObjects)
    if (object) object->SetActive(type == RankingType::Local);
}

void RankingsPopupController::DisplayRanking(RankingType type) {
  DisplayAndHideSpecificsElements(type);
  if (_rankingArea) _rankingArea->GetSceneObject().SetActive(true);
  if (_connectArea) _connectArea->SetActive(false);
  if (_noFriends) _noFriends->SetActive(false);
  // Set before any load starts, because OnLocalRanking compares it with its own tab to decide
  // whether to show the result.
  _currentRankingType = type;
  if (const RankingData* ranking = Ranking(type)) {
    DisplayTabs(type);
    // Needed even though the data is ready, since this call also moves the ranking area to the
    // tab's layout. DisplayActiveView then swaps the loading view out again.
    DisplayLoadingView(type);
    if (_scrollViewController) _scrollViewController->SetData(*ranking);
    DisplayActiveView();
    return;
  }
  if (type == RankingType::Friends) LoadFriendsData();
  if (type == RankingType::Local) LoadLocalData();
}

void RankingsPopupController::LoadFriendsData() {
  DisplayTabs(RankingType::Friends);
  const bool hasFriends = _socialUserManager && _socialUserManager->HasFriends();
  const bool connected = _facebook && _facebook->IsConnected();
  // With no friends, exactly one hint shows: the connect area when not connected, the no-friends
  // note when connected. With friends both stay hidden, even if Facebook is not connected.
  if (_connectArea) _connectArea->SetActive(!connected && !hasFriends);
  if (_noFriends) _noFriends->SetActive(connected && !hasFriends);
  if (!hasFriends) {
    if (_rankingArea) _rankingArea->GetSceneObject().SetActive(false);
    return;
  }
  DisplayLoadingView(RankingType::Friends);
  LifeGuard guard = _life.Guard();
  _socialUserManager->WithAllFriends([this, guard](const std::vector<FacebookAndSocialData>& friends) {
    // The guard comes first because reading _hiding needs a live popup; _hiding then covers one
    // that still exists but is closing.
    if (guard && !_hiding) OnFriends(friends);
  });
  SoundPlayer::Play("btn_main");
}

std::shared_ptr<RankingUserData> RankingsPopupController::CreateRankingUserData(
    const FacebookAndSocialData& friendData) {
  const std::shared_ptr<SocialData>& social = friendData.SocialData();
  // Without social data there are no points to rank by, so the friend gets no entry and
  // BuildFriendsRanking skips the null.
  if (!social) return nullptr;
  std::string name = social->GetName();
  // The Facebook name is the fallback for an empty social name.
  if (name.empty() && friendData.FacebookUser()) name = friendData.FacebookUser()->Name;
  const std::string avatarId = social->GetAvatarId();
  return std::make_shared<RankingUserData>(
      name, social->GetPoints(), social->GetMaxLevel(), "",
      avatarId.empty() ? social->PortraitTexture : Engyn::Ref<Engyn::Texture2D>(), avatarId);
}

int32_t RankingsPopupController::FindLocalPlayerRank(
    const std::vector<std::shared_ptr<RankingUserData>>& list, int64_t points) {
  int32_t rank = 1;
  for (const auto& entry : list) {
    // The list must run from most to fewest points, as the count stops at the first lower entry.
    // Ties are passed over: for 90, 70, 70, 40 and a player with 70, the rank is 4.
    if (entry->Points < points) break;
    ++rank;
  }
  return rank;
}

RankingData RankingsPopupController::BuildFriendsRanking(const std::vector<FacebookAndSocialData>& friends,
                                                         std::shared_ptr<RankingUserData> player) {
  std::vector<std::shared_ptr<RankingUserData>> list;
  // One more than the friends leaves room for the player.
  list.reserve(friends.size() + 1);
  for (const FacebookAndSocialData& friendData : friends) {
    std::shared_ptr<RankingUserData> entry = CreateRankingUserData(friendData);
    if (!entry) continue;
    // The framework's sorted insertion: the end for no more than the last, the front for at
    // least the first, else before the first entry with no more points.
    if (list.empty() || entry->Points <= list.back()->Points) {
      list.push_back(std::move(entry));
    } else if (entry->Points >= list.front()->Points) {
      list.insert(list.begin(), std::move(entry));
    } else {
      // The comparison is reversed because the list is descending. Adding 70 to 90, 70, 40 finds
      // index 1, so the new entry lands before the old 70.
      auto at = std::lower_bound(list.begin(), list.end(), entry,
                                 [](const auto& a, const auto& b) { return a->Points > b->Points; });
      list.insert(at, std::move(entry));
    }
  }
  RankingData ranking;
  // Must come before the player is inserted and moved from, as it reads the player's points and
  // counts friends alone.
  const int32_t rank = FindLocalPlayerRank(list, player ? player->Points : 0);
  // The rank lies between 1 and the list size + 1, so rank - 1 is a valid insertion point; rank 4
  // among four friends gives index 3, ahead of the last.
  if (player) list.insert(list.begin() + (rank - 1), std::move(player));
  ranking.GeneralRankingData.reserve(list.size());
  int32_t position = 0;
  for (auto& entry : list) {
    // Positions run on without gaps or sharing, so two friends with equal points still get
    // different numbers.
    entry->Position = ++position;
    ranking.GeneralRankingData.push_back({std::move(entry)});
  }
  ranking.PlayerPosition = rank;
  return ranking;
}

void RankingsPopupController::OnFriends(const std::vector<FacebookAndSocialData>& friends) {
  DisplayActiveView();
  std::shared_ptr<RankingUserData> player;
  if (_playerModel) {
    std::shared_ptr<SocialData> local =
        _socialUserManager ? _socialUserManager->LocalPlayerSocialData() : nullptr;
    const std::string avatarId = local ? local->GetAvatarId() : std::string();
    // The test of local is needed next to the empty id, because the id is also empty when there is
    // no local social data.
    player = std::make_shared<RankingUserData>(
        _playerModel->Name(),
        QPResourcesUtils::GetResource(_playerModel.get(), QPResourcesUtils::ResourceType::TRAVEL_POINTS),
        _playerModel->GetLanguagesProgressionData().MaxLevel(), "",
        local && avatarId.empty() ? local->PortraitTexture : Engyn::Ref<Engyn::Texture2D>(), avatarId);
  }
  // Stored before the display call, which would otherwise find no ranking and start the friends
  // load again.
  _rankings[RankingType::Friends] = BuildFriendsRanking(friends, std::move(player));
  DisplayRanking(RankingType::Friends);
}

void RankingsPopupController::LoadLocalData() {
  DisplayTabs(RankingType::Local);
  DisplayLoadingView(RankingType::Local);
  if (!_rankingsDataLoader) return;
  LifeGuard guard = _life.Guard();
  _rankingsDataLoader->Load(RankingType::Local, [this, guard](const auto&, const RankingData& ranking) {
    if (guard && !_hiding) OnLocalRanking(ranking);
  });
}

// Taken by value, since the list is changed here and then moved into the cache.
void RankingsPopupController::OnLocalRanking(RankingData ranking) {
  const int32_t p = ranking.PlayerPosition;
  const int32_t n = static_cast<int32_t>(ranking.GeneralRankingData.size());
  std::shared_ptr<SocialData> local =
      _socialUserManager ? _socialUserManager->LocalPlayerSocialData() : nullptr;
  // The player is among the rows, so only the portrait is filled in: position 3 of 50 is the row
  // at index 2.
  if (p >= 1 && p <= n) {
    if (local)
      ranking.GeneralRankingData[static_cast<size_t>(p - 1)].RankingUserData->PlayerPortrait =
          local->PortraitTexture;
  } else if (p >= n && local) {
    auto own = std::make_shared<RankingUserData>(local->GetName(), local->GetPoints(), local->GetLevel(), "",
                                                 local->PortraitTexture, local->GetAvatarId());
    // The row keeps the real rank, not its place in the list: position 57 after 50 rows sits at
    // index 50 but carries 57.
    own->Position = p;
    ranking.GeneralRankingData.push_back({std::move(own)});
  }
  _rankings[RankingType::Local] = std::move(ranking);
  // If the player has switched tabs meanwhile, the ranking is just kept, and the next visit to the
  // local tab shows it without a request.
  if (_currentRankingType == RankingType::Local) DisplayRanking(RankingType::Local);
}
