/*
 * Keeps the back end, the friends manager and the map's view of other players in step. A social
 * login or a game sync queues a save of the local player's data; a login also asks for the
 * friends' data, and the reply refills the friends manager and then rebuilds the placement of
 * friends by level. Picture requests wait in a table keyed by level number until DoLoadUserImage
 * finds a texture among the avatars, in the cache, at Facebook or by download. Work that finishes
 * later holds a LifeGuard and checks it before touching the manager.
 */
#include "game/social/SocialUsersManager.hpp"

#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "framework/utils/EngynCoroutineRunnerExtensions.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/model/AvatarModel.hpp"
#include "game/model/AvatarsModelCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameSyncObserver.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/VanityPlayerData.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/LocalSocialData.hpp"
#include "game/social/SocialDataFriendsRequest.hpp"
#include "game/social/SocialDataSaveCommand.hpp"
#include "game/social/SocialDataSerializer.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Dependency::OptionalDependency;
using Lanternfold::Dependency::RequiredDependency;
using Lanternfold::Utils::EngynCoroutineRunnerExtensions;

void SocialUsersManager::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SocialUsersManager>& d) {
  d.Field(&SocialUsersManager::_cmdQueue, RequiredDependency());
  d.Field(&SocialUsersManager::_gameSyncObserver, RequiredDependency());
  d.Field(&SocialUsersManager::_coroutineRunner, RequiredDependency());
  d.Field(&SocialUsersManager::_connectionController, RequiredDependency());
  d.Field(&SocialUsersManager::_facebook, RequiredDependency());
  d.Field(&SocialUsersManager::_friendsManager, RequiredDependency());
  d.Field(&SocialUsersManager::_httpClient, RequiredDependency());
  d.Field(&SocialUsersManager::_loginEndpoint, RequiredDependency());
  d.Field(&SocialUsersManager::_gameModel, RequiredDependency());
  d.Field(&SocialUsersManager::_playerModel, RequiredDependency());
  // May be null after injection; ReadSavedValues then reads an empty tile and background.
  d.Field(&SocialUsersManager::_vanityManager, OptionalDependency());
  d.Initializer(&SocialUsersManager::OnDependencyReady);
}

SocialUsersManager::~SocialUsersManager() {
  // The controller is null if the manager dies before injection. Otherwise the two actions
  // registered in OnDependencyReady are taken off again, which is why they are kept as members.
  if (_connectionController) {
    _connectionController->UnregisterOnLoginCallback(_onLogin, {});
    _connectionController->UnregisterOnLogoutCallback(_onLogout, {});
  }
}

std::shared_ptr<SocialData> SocialUsersManager::LocalPlayerSocialData() {
  // Built on first use, once injection has filled the models it is given, and then kept, so a
  // picture cached in it lasts as long as the manager.
  if (!_localPlayerSocialData)
    _localPlayerSocialData = std::make_shared<LocalSocialData>(_playerModel, _gameModel, _vanityManager);
  return _localPlayerSocialData;
}

// Hooks the manager to logins, game syncs and friend list changes, then places the friends already
// known. A connection made before this point is handled here too: at once if the friends are
// ready, else by polling.
void SocialUsersManager::OnDependencyReady() {
  LifeGuard guard = _life.Guard();
  _onLogin = Engyn::Action<>([this, guard] {
    if (guard) OnSocialLogin();
  });
  _onLogout = Engyn::Action<>([] {});
  _connectionController->RegisterOnLoginCallback(_onLogin, {});
  _connectionController->RegisterOnLogoutCallback(_onLogout, {});
  _gameSync = _gameSyncObserver->OnGameSync().Subscribe([this, guard] {
    if (guard) SaveLocalSocialData();
  });
  SubscribeFriendListChanged();
  CampaignLanguageChanged(_playerModel->CampaignLanguage());
  if (!_connectionController->IsConnected()) return;
  if (_connectionController->AreFriendInitialized())
    OnSocialLogin();
  else
    _coroutineRunner->StartCoroutine(WaitForFriendsInitialized(guard));
}

// Checks every 0.1 seconds until the friends are ready, runs the login work once and ends. The
// guard is passed by value so that the coroutine owns a copy, and the loop tests it after each
// wait before using a member.
Engyn::Routine SocialUsersManager::WaitForFriendsInitialized(LifeGuard guard) {
  while (guard) {
    if (_connectionController->AreFriendInitialized()) {
      OnSocialLogin();
      co_return;
    }
    co_yield Engyn::WaitForSeconds{kFriendsCheckSeconds};
  }
}

// Called at start and again by OnFriendsReply, which drops the subscription while it refills the
// list.
void SocialUsersManager::SubscribeFriendListChanged() {
  LifeGuard guard = _life.Guard();
  _friendListChanged = _friendsManager->OnFriendListChanged.Subscribe([this, guard] {
    if (guard) CampaignLanguageChanged(_playerModel->CampaignLanguage());
  });
}

void SocialUsersManager::OnSocialLogin() {
  SaveLocalSocialData();
  RequestFriendsSocialData();
  if (_connectionController->IsConnected()) {
    std::shared_ptr<SocialData> local = LocalPlayerSocialData();
    // The picture is announced under the player's own level, so callbacks waiting on that number
    // are served.
    DoLoadUserImage(local, FacebookIdOf(""), local->GetLevel(), false);
  }
}

void SocialUsersManager::SaveLocalSocialData() {
  // Every sync sends a save of its own; an unchanged player's shares the arguments serialised last.
  const std::shared_ptr<SocialData> local = LocalPlayerSocialData();
  ReadSavedValues(_readValues);
  // The first save has no arguments yet and is serialised whatever the comparison says. After a
  // change, say Points from 40 to 45, a new dictionary replaces the old one instead of editing it,
  // so a queued command sharing the old one is not altered.
  if (!_savedArguments || _readValues != _savedValues) {
    _savedArguments = SocialDataSerializer::Serialize(*local);
    // A copy, not a swap: the read's storage stays sized for the next read.
    _savedValues = _readValues;
  }
  _cmdQueue->Add(SaveCommand(_savedArguments), nullptr);
}

// The local social data must exist, as its ID is read without a check; SaveLocalSocialData creates
// it first. A value that is serialised but not read here could change without the saved arguments
// being renewed.
void SocialUsersManager::ReadSavedValues(SavedValues& values) {
  // As LocalSocialData's getters read them, into storage kept from the last read.
  const std::string none;
  values.Id.assign(_localPlayerSocialData->ID);
  values.Name.assign(_playerModel ? _playerModel->Name() : none);
  values.AvatarId.assign(_playerModel ? _playerModel->Profile.AvatarId() : none);
  const auto& vanity = _vanityManager ? _vanityManager->PlayerData() : nullptr;
  values.CustomTile.assign(vanity ? vanity->Tile() : none);
  values.CustomBackground.assign(vanity ? vanity->Background() : none);
  values.MaxLevel = _playerModel ? _playerModel->GetLanguagesProgressionData().MaxLevel() : 0;
  values.Points =
      _playerModel ? _playerModel->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS) : 0;
  values.MultiplayerPoints =
      _playerModel ? _playerModel->Resources().Get(QPResourcesUtils::ResourceType::MULTI_PLAYER_TROPHIES) : 0;
  // Counts the entries written by this read. If the last read had five languages and this one has
  // three, the first three are overwritten in place and the final resize drops the other two.
  size_t count = 0;
  auto& levels = values.LevelByLanguage;
  if (_playerModel && _gameModel && _gameModel->LanguageModelCollection()) {
    for (const auto& [id, language] : _gameModel->LanguageModelCollection()->LanguageModels()) {
      const auto stored = _playerModel->GetLanguagesProgressionData().GetLanguageStoredData(id);
      // A language without stored progress counts as level 1.
      const int32_t level = stored ? stored->Level : 1;
      if (count < levels.size()) {
        levels[count].first.assign(id);
        levels[count].second = level;
      } else {
        levels.emplace_back(id, level);
      }
      ++count;
    }
  }
  levels.resize(count);
}

// Refills a pooled command that nobody else holds. If all are held, it makes a new one, which
// joins the pool only while that has fewer than four; with four still held, a fifth is left to its
// other holders to free.
std::shared_ptr<SocialDataSaveCommand> SocialUsersManager::SaveCommand(const AttrPtr<AttrDic>& arguments) {
  for (auto& command : _savePool) {
    // A count of 1 is the pool's own reference. Refilling a command with a higher count would
    // change a save still in someone's hands.
    if (command.use_count() != 1) continue;
    command->Reuse(arguments);
    return command;
  }
  auto command = std::make_shared<SocialDataSaveCommand>(arguments);
  if (_savePool.size() < kPooledSaves) {
    _savePool.reserve(kPooledSaves);
    _savePool.push_back(command);
  }
  return command;
}

void SocialUsersManager::RequestFriendsSocialData() {
  const std::string ids = _facebook->GetFriendsIds(nullptr);
  if (ids.empty()) return;
  SocialDataFriendsRequest request(ids, *_loginEndpoint);
  // Set before Send, so that a reply delivered within the call can still clear it. WithAllFriends
  // queues its actions while this is set.
  _requestingFacebookFriends = true;
  LifeGuard guard = _life.Guard();
  _httpClient->Send(request.Request(),
                    [this, guard](const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
                      if (guard) OnFriendsReply(response);
                    });
}

// Replaces the whole set of social-login friends by those in the reply. A failed reply leaves the
// friends and their placement as they were.
void SocialUsersManager::OnFriendsReply(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response) {
  if (!response || response->HasError()) {
    _requestingFacebookFriends = false;
    return;
  }
  // A body that is no JSON object reads as an empty one: every social-login friend goes.
  AttrPtr<AttrDic> reply;
  if (const auto& body = response->Body()) {
    try {
      AttrPtr<Attr> root = JsonAttrParser().Parse(std::span<const uint8_t>(body->data(), body->size()));
      if (root && root->IsDic()) reply = root->AsDic();
    } catch (const std::exception&) {
      reply = nullptr;
    }
  }
  _userIdToFacebookUser.clear();
  // Changes to the list would otherwise rebuild the placement from a half-filled list. The
  // subscription stays off until the end, where the placement is rebuilt once.
  _friendListChanged.Reset();
  _friendsManager->RemoveAllFacebookFriends();
  // The first social-login friend of each id.
  std::unordered_map<std::string_view, const Lanternfold::Facebook::FacebookUser*> facebookFriends;
  // Keys and pointers refer into the friend list, so this map must not outlive it.
  for (const auto& user : _facebook->Friends()) facebookFriends.emplace(user.UserId, &user);
  if (reply) {
    for (const auto& [key, node] : *reply) {
      if (!node || !node->IsDic()) continue;
      const AttrPtr<AttrDic> entry = node->AsDic();
      std::shared_ptr<SocialData> data = SocialDataSerializer::Deserialize(*entry);
      // The reply is keyed by social-login id, but later lookups go by the ID inside the entry, so
      // an entry without one is dropped.
      if (data->ID.empty()) continue;
      // A key that matches no social-login friend still adds the player, only without a Facebook
      // user to go with it.
      if (auto it = facebookFriends.find(key); it != facebookFriends.end())
        _userIdToFacebookUser.insert_or_assign(data->ID, *it->second);
      _friendsManager->AddFacebookFriend(data);
    }
  }
  _friendsManager->AllFacebookFriendsAdded();
  // Cleared before the actions run, so one that calls WithAllFriends again is answered at once.
  // The exchange empties the queue first, so the loop walks a list that nothing can append to.
  _requestingFacebookFriends = false;
  const std::vector<FacebookAndSocialData> friends = GetFriendsList();
  for (const auto& action : std::exchange(_pendingActionsWithAllFriends, {}))
    if (action) action(friends);
  CampaignLanguageChanged(_playerModel->CampaignLanguage());
  SubscribeFriendListChanged();
}

// Pairs each friend with the Facebook user known for that id, or with nullopt. The users are
// copied in, so the list stays valid when the map is cleared.
std::vector<FacebookAndSocialData> SocialUsersManager::GetFriendsList() const {
  std::vector<FacebookAndSocialData> list;
  list.reserve(_friendsManager->Friends().size());
  for (const auto& [id, data] : _friendsManager->Friends()) {
    auto it = _userIdToFacebookUser.find(id);
    list.emplace_back(it == _userIdToFacebookUser.end()
                          ? std::nullopt
                          : std::optional<Lanternfold::Facebook::FacebookUser>(it->second),
                      data);
  }
  return list;
}

// Runs the action at once on the current list, or holds it while a friends request is under way.
void SocialUsersManager::WithAllFriends(FriendsAction action) {
  if (!action) return;
  if (_requestingFacebookFriends) {
    _pendingActionsWithAllFriends.push_back(std::move(action));
    return;
  }
  action(GetFriendsList());
}

// Rebuilds the placement from nothing. The first friend found for a level takes it; later ones
// there load under _kInvalidLevel, which only fills their picture cache. Friends at levels 12, 12
// and 30 give two placed friends.
void SocialUsersManager::CampaignLanguageChanged(const std::string& newLanguage) {
  _friendsInLevel.clear();
  for (auto& entry : GetFriendsList()) {
    const std::shared_ptr<SocialData> data = entry.SocialData();
    int32_t level = 0;
    // A friend with no level in this language is placed by the maximum level instead.
    if (!data->TryGetLevelOf(newLanguage, level)) level = data->GetMaxLevel();
    // Copied out now because entry is moved into the map before the last load needs the id.
    const std::string facebookId = entry.FacebookUser() ? entry.FacebookUser()->UserId : std::string();
    if (_friendsInLevel.count(level)) {
      DoLoadUserImage(data, facebookId, _kInvalidLevel, false);
      continue;
    }
    _friendsInLevel.emplace(level, std::move(entry));
    // Loaded after placing, so a callback that runs within this call already finds the friend on
    // the level.
    DoLoadUserImage(data, facebookId, level, false);
  }
}

bool SocialUsersManager::IsPlayerInLevel(int32_t levelNumber, const std::string& language) {
  return _playerModel->GetLanguagesProgressionData().GetLanguageStoredData(language)->Level == levelNumber;
}

std::string SocialUsersManager::FacebookIdOf(const std::string& userId) const {
  if (userId.empty()) {
    // The local player: the social login's own account.
    const auto user = _connectionController->IsConnected() ? _facebook->User() : nullptr;
    return user ? user->UserId : std::string();
  }
  auto it = _userIdToFacebookUser.find(userId);
  return it == _userIdToFacebookUser.end() ? std::string() : it->second.UserId;
}

bool SocialUsersManager::TryGetUserInLevel(int32_t levelNumber, const std::string& language, Shown& shown) {
  // The player comes before a friend on the same level. The language matters only to this check;
  // friends come from the placement last built.
  if (IsPlayerInLevel(levelNumber, language)) {
    shown = {LocalPlayerSocialData(), FacebookIdOf(""), true};
    return true;
  }
  auto it = _friendsInLevel.find(levelNumber);
  if (it == _friendsInLevel.end()) return false;
  const auto& facebookUser = it->second.FacebookUser();
  shown = {it->second.SocialData(), facebookUser ? facebookUser->UserId : std::string(), false};
  return true;
}

bool SocialUsersManager::TryGetSocialData(int32_t levelNumber, const std::string& language,
                                          std::shared_ptr<SocialData>& socialData) {
  Shown shown;
  socialData = TryGetUserInLevel(levelNumber, language, shown) ? shown.Data : nullptr;
  return socialData != nullptr;
}

void SocialUsersManager::LoadUserImage(int32_t levelNumber, const std::string& language,
                                       ImageCallback callback, bool forceFB) {
  // Registered before the load starts, since an avatar or a cached picture is delivered within
  // this call.
  _levelUserImageCallbacks[levelNumber].push_back(std::move(callback));
  Shown shown;
  if (levelNumber == _kLocalPlayerReservedLevelCallbackIndex || IsPlayerInLevel(levelNumber, language)) {
    const bool connected = _connectionController->IsConnected();
    // Offline, forceFB is dropped, so a chosen avatar can still be shown.
    return DoLoadUserImage(LocalPlayerSocialData(), connected ? FacebookIdOf("") : std::string(), levelNumber,
                           connected && forceFB);
  }
  // Nobody there yet: the callback waits for a friend placed there later.
  if (!TryGetUserInLevel(levelNumber, language, shown)) return;
  DoLoadUserImage(shown.Data, shown.FacebookUserId, levelNumber, false);
}

void SocialUsersManager::LoadLocalPlayerImage(ImageCallback callback, bool forceFB) {
  LoadUserImage(_kLocalPlayerReservedLevelCallbackIndex, _playerModel->CampaignLanguage(),
                std::move(callback), forceFB);
}

// Removes one matching registration, so a callback registered twice needs two calls. A load
// already under way goes on and still caches its picture.
void SocialUsersManager::CancelLoadUserImage(int32_t levelNumber, const ImageCallback& callback) {
  auto it = _levelUserImageCallbacks.find(levelNumber);
  if (it == _levelUserImageCallbacks.end()) return;
  auto& list = it->second;
  if (auto found = std::find(list.begin(), list.end(), callback); found != list.end()) list.erase(found);
}

void SocialUsersManager::CancelLoadLocalPlayerImage(const ImageCallback& callback) {
  CancelLoadUserImage(_kLocalPlayerReservedLevelCallbackIndex, callback);
}

// Tries the sources in order: chosen avatar, cached portrait, Facebook photo, picture address. The
// first two answer within the call, the others through StorePicture. forceFB skips only the
// avatar, so a cached portrait still comes before a new load.
void SocialUsersManager::DoLoadUserImage(const std::shared_ptr<SocialData>& socialData,
                                         const std::string& facebookUserId, int32_t levelNumber,
                                         bool forceFB) {
  if (!socialData) return;
  const std::string avatarId = socialData->GetAvatarId();
  if (!forceFB && !avatarId.empty()) {
    const auto& avatars = _gameModel->Avatars();
    const std::shared_ptr<AvatarModel> avatar = avatars ? avatars->GetAvatarById(avatarId) : nullptr;
    // An avatar id that the collection does not know ends here as well, with a null texture for
    // the callbacks.
    return CallUserImageCallback(levelNumber, avatar ? avatar->GetTexture() : nullptr);
  }
  if (socialData->PortraitTexture) return CallUserImageCallback(levelNumber, socialData->PortraitTexture);
  LifeGuard guard = _life.Guard();
  if (_connectionController->IsConnected() && !facebookUserId.empty()) {
    // Capturing socialData keeps the object alive until the photo arrives, even if the friends are
    // replaced meanwhile.
    _facebook->LoadPhoto(facebookUserId, [this, guard, socialData, levelNumber](
                                             const Engyn::Ref<Engyn::Texture2D>& photo,
                                             const Lanternfold::Facebook::OptionalError& error) {
      if (guard) StorePicture(socialData, levelNumber, error ? nullptr : photo);
    });
    return;
  }
  const std::string url = socialData->GetPictureUrl();
  // With no source left, the callbacks stay registered and wait for a later load on this level.
  if (url.empty()) return;
  // Addresses from other players load only through the bounded picture download.
  EngynCoroutineRunnerExtensions::DownloadPicture(
      *_coroutineRunner, url,
      EngynCoroutineRunnerExtensions::TextureCallback(
          [this, guard, socialData, levelNumber](const Engyn::Ref<Engyn::Texture2D>& texture,
                                                 const std::optional<Lanternfold::Base::Error>& error) {
            if (guard) StorePicture(socialData, levelNumber, error ? nullptr : texture);
          }));
}

void SocialUsersManager::StorePicture(const std::shared_ptr<SocialData>& socialData, int32_t levelNumber,
                                      const Engyn::Ref<Engyn::Texture2D>& texture) {
  // A failed load stores null, which counts as not cached, so the next request tries again. The
  // waiting callbacks receive the null too.
  socialData->PortraitTexture = texture;
  CallUserImageCallback(levelNumber, texture);
}

void SocialUsersManager::CallUserImageCallback(int32_t levelNumber,
                                               const Engyn::Ref<Engyn::Texture2D>& texture) {
  auto it = _levelUserImageCallbacks.find(levelNumber);
  if (it == _levelUserImageCallbacks.end()) return;
  // Taken out first: a callback registering again for the level waits for the next picture.
  const std::vector<ImageCallback> callbacks = std::move(it->second);
  _levelUserImageCallbacks.erase(it);
  for (const auto& callback : callbacks) callback(texture);
}

std::string SocialUsersManager::GetUserName(int32_t levelNumber, const std::string& language, bool forceFB) {
  if (!ShouldDisplayUserName()) return {};
  if (levelNumber == _kLocalPlayerReservedLevelCallbackIndex || IsPlayerInLevel(levelNumber, language)) {
    const std::string& name = _playerModel->Name();
    if (!forceFB && !name.empty()) return name;
    if (_connectionController->IsConnected()) {
      const auto user = _facebook->User();
      return user ? user->Name : std::string();
    }
    // Reached only offline, where the check at the top has already required a name that is not
    // empty.
    return name;
  }
  Shown shown;
  return TryGetUserInLevel(levelNumber, language, shown) ? shown.Data->GetName() : std::string();
}

std::string SocialUsersManager::GetFakeUserName(int32_t levelNumber) {
  const auto& multiplayer = _gameModel->MultiplayerModel();
  return multiplayer ? multiplayer->GetOpponentDataByLevel(levelNumber).Name : std::string();
}

bool SocialUsersManager::ShouldDisplayUserName() {
  return !_playerModel->Name().empty() || _connectionController->IsConnected();
}

bool SocialUsersManager::HasFriends() {
  return _friendsManager->HasFriends();
}

// The callback waits under the friend's own level, not the level asked about, so cancelling it
// takes the userLevel set here. If nobody was found, userLevel keeps the caller's preset and the
// callback is dropped.
bool SocialUsersManager::DisplayFriend(const std::shared_ptr<SocialData>& found, int32_t& userLevel,
                                       ImageCallback callback) {
  if (!found) return false;
  userLevel = found->GetMaxLevel();
  _levelUserImageCallbacks[userLevel].push_back(std::move(callback));
  DoLoadUserImage(found, FacebookIdOf(found->ID), userLevel, false);
  return true;
}

// Finds the lowest maximum level above levelNumber: with friends at 4, 10, 15 and 22 and
// levelNumber 10, that is 15. On a tie the friend met first stays.
bool SocialUsersManager::TryDisplayNextFacebookUser(int32_t levelNumber, int32_t& userLevel,
                                                    ImageCallback callback) {
  std::shared_ptr<SocialData> found;
  for (const auto& [id, data] : _friendsManager->Friends()) {
    const int32_t level = data->GetMaxLevel();
    if (level > levelNumber && (!found || level < found->GetMaxLevel())) found = data;
  }
  // Left in place when nobody is found: a value that no level can exceed.
  userLevel = std::numeric_limits<int32_t>::max();
  return DisplayFriend(found, userLevel, std::move(callback));
}

// Finds the highest maximum level at or below levelNumber. With friends at 4, 10 and 15 and
// levelNumber 10 it gives 10 itself, as a friend on the very level counts here but not in the
// search for the next one.
bool SocialUsersManager::TryDisplayPreviousFacebookUser(int32_t levelNumber, int32_t& userLevel,
                                                        ImageCallback callback) {
  std::shared_ptr<SocialData> found;
  for (const auto& [id, data] : _friendsManager->Friends()) {
    const int32_t level = data->GetMaxLevel();
    if (level <= levelNumber && level > 0 && (!found || level > found->GetMaxLevel())) found = data;
  }
  // Means nobody was found; it cannot be mistaken for a friend's level, as the loop takes only
  // levels above 0.
  userLevel = 0;
  return DisplayFriend(found, userLevel, std::move(callback));
}
