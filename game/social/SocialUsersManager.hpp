#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/sign-in/facebook/FacebookUser.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Routine.hpp"

class FriendsManager;
class SocialDataSaveCommand;
class GameModel;
class PlayerModel;
class VanityManager;
class IGameSocialConnectionController;
class IGameSyncObserver;
namespace Lanternfold::ServerSync {
class ICommandQueue;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
namespace Lanternfold::Facebook {
class IFacebook;
}
namespace Lanternfold::Network {
class IHttpClient;
class HttpResponse;
}  // namespace Lanternfold::Network
namespace Lanternfold::Login {
class ILoginEndpoint;
}

// Other players as the player sees them: saves the player's own social data, fetches the social
// login's friends from the back end into the friends manager, places one friend on each level of
// the campaign language, and hands players' pictures to callbacks waiting on a level.
class SocialUsersManager : public Engyn::Object, public IGameSocialUserManager {
 public:
  // No callback waits under it: a picture loaded there is only cached.
  static constexpr int32_t _kInvalidLevel = std::numeric_limits<int32_t>::min();
  static constexpr int32_t _kLocalPlayerReservedLevelCallbackIndex = std::numeric_limits<int32_t>::min() + 1;
  static constexpr float kFriendsCheckSeconds = 0.1f;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<SocialUsersManager>& d);
  ~SocialUsersManager() override;

  std::shared_ptr<SocialData> LocalPlayerSocialData() override;
  bool IsPlayerInLevel(int32_t levelNumber, const std::string& language) override;
  void LoadUserImage(int32_t levelNumber, const std::string& language, ImageCallback callback,
                     bool forceFB) override;
  void LoadLocalPlayerImage(ImageCallback callback, bool forceFB) override;
  void CancelLoadUserImage(int32_t levelNumber, const ImageCallback& callback) override;
  void CancelLoadLocalPlayerImage(const ImageCallback& callback) override;
  bool TryGetSocialData(int32_t levelNumber, const std::string& language,
                        std::shared_ptr<SocialData>& socialData) override;
  void WithAllFriends(FriendsAction action) override;
  void CampaignLanguageChanged(const std::string& newLanguage) override;
  std::string GetUserName(int32_t levelNumber, const std::string& language, bool forceFB) override;
  std::string GetFakeUserName(int32_t levelNumber) override;
  bool TryDisplayNextFacebookUser(int32_t levelNumber, int32_t& userLevel, ImageCallback callback) override;
  bool TryDisplayPreviousFacebookUser(int32_t levelNumber, int32_t& userLevel,
                                      ImageCallback callback) override;
  bool ShouldDisplayUserName() override;
  bool HasFriends() override;

  // Friends of every level, for the map's frames and the benchmarks.
  size_t PlacedFriends() const { return _friendsInLevel.size(); }
  bool IsRequestingFriends() const { return _requestingFacebookFriends; }

  // The service's initializer, run by the container after injection.
  void OnDependencyReady();

 private:
  // What the local player's save sends, read from the models the local social data reads (its
  // getters return copies): telling an unchanged player from a changed one allocates nothing.
  struct SavedValues {
    std::string Id, Name, AvatarId, CustomTile, CustomBackground;
    int32_t MaxLevel = 0;
    int64_t Points = 0;
    int64_t MultiplayerPoints = 0;
    std::vector<std::pair<std::string, int32_t>> LevelByLanguage;
    bool operator==(const SavedValues&) const = default;
  };
  // Saves the queue may still hold; one it has let go is reused for the next save.
  static constexpr size_t kPooledSaves = 4;

  struct Shown {
    std::shared_ptr<SocialData> Data;
    std::string FacebookUserId;
    bool IsPlayer = false;
  };

  void OnSocialLogin();
  void SaveLocalSocialData();
  void ReadSavedValues(SavedValues& values);
  std::shared_ptr<SocialDataSaveCommand> SaveCommand(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& arguments);
  void RequestFriendsSocialData();
  void OnFriendsReply(const std::shared_ptr<Lanternfold::Network::HttpResponse>& response);
  std::vector<FacebookAndSocialData> GetFriendsList() const;
  void SubscribeFriendListChanged();
  bool TryGetUserInLevel(int32_t levelNumber, const std::string& language, Shown& shown);
  void DoLoadUserImage(const std::shared_ptr<SocialData>& socialData, const std::string& facebookUserId,
                       int32_t levelNumber, bool forceFB);
  void StorePicture(const std::shared_ptr<SocialData>& socialData, int32_t levelNumber,
                    const Engyn::Ref<Engyn::Texture2D>& texture);
  void CallUserImageCallback(int32_t levelNumber, const Engyn::Ref<Engyn::Texture2D>& texture);
  bool DisplayFriend(const std::shared_ptr<SocialData>& found, int32_t& userLevel, ImageCallback callback);
  Engyn::Routine WaitForFriendsInitialized(LifeGuard guard);
  std::string FacebookIdOf(const std::string& userId) const;

  std::shared_ptr<Lanternfold::ServerSync::ICommandQueue> _cmdQueue;
  std::shared_ptr<IGameSyncObserver> _gameSyncObserver;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<IGameSocialConnectionController> _connectionController;
  std::shared_ptr<Lanternfold::Facebook::IFacebook> _facebook;
  std::shared_ptr<FriendsManager> _friendsManager;
  std::shared_ptr<Lanternfold::Network::IHttpClient> _httpClient;
  std::shared_ptr<Lanternfold::Login::ILoginEndpoint> _loginEndpoint;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<VanityManager> _vanityManager;

  std::shared_ptr<SocialData> _localPlayerSocialData;
  std::map<int32_t, FacebookAndSocialData> _friendsInLevel;
  std::map<int32_t, std::vector<ImageCallback>> _levelUserImageCallbacks;
  std::vector<FriendsAction> _pendingActionsWithAllFriends;
  std::map<std::string, Lanternfold::Facebook::FacebookUser> _userIdToFacebookUser;
  SavedValues _savedValues;
  SavedValues _readValues;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _savedArguments;
  std::vector<std::shared_ptr<SocialDataSaveCommand>> _savePool;
  bool _requestingFacebookFriends = false;
  Engyn::Action<> _onLogin;
  Engyn::Action<> _onLogout;
  Engyn::Subscription _gameSync;
  Engyn::Subscription _friendListChanged;
  Liveness _life;
};
