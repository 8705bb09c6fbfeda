/*
 * Holds the state and entry points of one cross-promotion campaign. Services are injected through
 * DescribeDependencies, which names Init as the initializer, and the campaign itself arrives
 * through OnNewGenericData or SetData and sits in _data. Progress and live requests of a download
 * are grouped in _run, apart from the textures and the cache. Views are not called directly: they
 * subscribe to CreateIcon and CreatePopup, fetch pictures through the texture getters and report
 * what the player did through the Send methods.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/login/ILoginService.hpp"
#include "framework/marketing/CrossPromotionCache.hpp"
#include "framework/marketing/CrossPromotionData.hpp"
#include "framework/marketing/CrossPromotionIconConfiguration.hpp"
#include "framework/marketing/CrossPromotionTestCampaigns.hpp"
#include "framework/marketing/ICrossPromotionManager.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/net/WebRequest.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::CrossPromotion {

namespace CrossPromotionConstants {
constexpr int kCrossFailByAssetFailedErrorCode = 1;
constexpr int kCrossFailByPopupTimeOutErrorCode = 2;
constexpr const char* kAssetBundleExtension = ".assetBundle";
constexpr const char* kLastAutoShowPopup = "xpromo_last_auto_show_popup";
// The cache's own folder inside the app's data folder, so pruning never meets other files.
constexpr const char* kCacheFolder = "xpromo";
}  // namespace CrossPromotionConstants

// Downloads a campaign's pictures, decides whether its popup opens by itself, raises the events
// that make the icon and the popup, opens a promoted game and tracks what the player saw.
class CrossPromotionManager : public Engyn::Object, public ICrossPromotionManager, public Engyn::IDisposable {
 public:
  // Leaves every service pointer null; they are filled afterwards, through the setters that
  // DescribeDependencies hands to the container.
  CrossPromotionManager() = default;
  ~CrossPromotionManager() override;
  // Not copyable: a copy would share the running requests and the registrations, and two objects
  // would then try to end the same ones.
  CrossPromotionManager(const CrossPromotionManager&) = delete;
  CrossPromotionManager& operator=(const CrossPromotionManager&) = delete;

  static void DescribeDependencies(Dependency::InjectionDescriptor<CrossPromotionManager>& d) {
    // Builds one required property from a pointer to a member of Services. V is worked out from
    // that member, so for LoginService the setter takes a std::shared_ptr<Login::ILoginService>.
    // The going through accessors is needed because the pointers sit in the nested _services and
    // are not direct members of the manager.
    auto required = [&d](auto member) {
      using V = std::remove_reference_t<decltype(std::declval<Services&>().*member)>;
      // Both accessors capture the member pointer by value, so they stay valid after this call
      // returns; d is captured by reference and is used only during the call.
      d.Property([member](CrossPromotionManager& m) { return m._services.*member; },
                 [member](CrossPromotionManager& m, V v) { m._services.*member = std::move(v); },
                 Dependency::RequiredDependency());
    };
    // A pointer added to Services needs its own line here, otherwise the container does not know
    // of it and it stays null.
    required(&Services::LoginService);
    required(&Services::NativeUtils);
    required(&Services::CoroutineRunner);
    required(&Services::EventTracker);
    required(&Services::SessionWatcher);
    required(&Services::AppEvents);
    d.Initializer(&CrossPromotionManager::Init);
  }

  void Init();
  void Reset();
  void Dispose() override;
  void Start();
  void TryOpenPopup();
  void OpenApp(uint32_t uid);
  bool IsAppInstalled(const std::string& appId) const;

  Engyn::Ref<Engyn::Texture2D> GetTexture2DForPopupImage(const std::string& url);
  // Const, unlike the popup getter above, so it cannot add an entry to _textures.
  Engyn::Ref<Engyn::Texture2D> GetTexture2DForImage(const std::string& url) const;
  Engyn::Ref<Engyn::Texture2D> GetIconImage();
  std::shared_ptr<CrossPromotionIconConfiguration> GetIconConfiguration();
  bool IsIconAnImage() const;
  bool CanShowIcon() const;
  void DisposePopupTextures();
  void ClearLastAutoShowPopup();

  void SendIconImpressedEvent();
  void SendIconClickedEvent();
  void SendPopupImpressedEvent();
  void SendPopupClosedEvent(int64_t timeDisplayed);
  void SendBannerImpressedEvent(uint32_t uid, int position);
  void SendBannerClickedEvent(uint32_t uid, int position, bool urgent, bool currentGame,
                              std::function<void()> endCallback);

  // The generic data of a login: the campaign in it replaces the one before.
  void OnNewGenericData(const Attributes::AttrPtr<Attributes::Attr>& genericData);
  void OnGameLoaded();
  bool AreAssetsReady() const;

  // Returns a reference to the member, so after SetData it shows the new campaign. Copy the
  // pointer to keep working on the old one.
  const std::shared_ptr<CrossPromotionData>& Data() const { return _data; }
  // Swaps the pointer and nothing else: it starts no download and leaves _run, _textures and
  // _isAutoOpened as they were.
  void SetData(std::shared_ptr<CrossPromotionData> data) { _data = std::move(data); }
  bool IsAutoOpened() const { return _isAutoOpened; }
  // The event itself is handed out, so a subscriber must not use the reference after the manager
  // is gone.
  Engyn::Event<>& CreateIcon() override { return _createIcon; }
  Engyn::Event<>& CreatePopup() override { return _createPopup; }
  const CrossPromotionCache& Cache() const { return _cache; }
  // The cache folder; by default the app's data folder's "xpromo" (tests set their own).
  void SetAssetsPath(std::string path);
  // The installer's test campaigns, for a game that loads one instead of the login's.
  const XPromoTests& TestCampaigns() const { return _testCampaigns; }
  void SetTestCampaigns(XPromoTests tests) { _testCampaigns = std::move(tests); }

 private:
  void DownloadAllAssets();
  // Takes the URL by value, so a routine still running after the caller's string is gone has its
  // own copy.
  Engyn::Routine LoadAsset(std::string url);
  void OnAssetDownloaded(const std::string& url, bool success);
  void OnAssetsReady();
  bool FrequencyAllows();
  void StopDownloads();
  void Unregister();
  // This and the two builders below are const: putting together tracking data leaves the campaign
  // and the download run unchanged.
  Attributes::AttrPtr<Attributes::AttrDic> CommonData(bool automatically) const;
  Attributes::AttrPtr<Attributes::AttrList> BannersList() const;
  Attributes::AttrPtr<Attributes::AttrDic> BannerData(uint32_t uid, int position) const;
  void Track(const char* name, const Attributes::AttrPtr<Attributes::AttrDic>& data);

  std::string _assetsPath;
  int64_t _loginTime = 0;
  int64_t _startTime = 0;
  // The download run: whether it may open the popup, its progress, at most one failed URL, the
  // running requests and their routines.
  struct DownloadRun {
    bool CanOpenPopup = false;
    bool AssetsReadyCalled = false;
    // Starts at -1, which no count of outstanding assets can be, so the initial state differs from
    // a run that has reached 0.
    int RemainingAssetsToDownload = -1;
    std::vector<std::string> AssetsFailed;
    std::vector<std::shared_ptr<Engyn::WebRequest>> CurrentDownloads;
    std::vector<Engyn::Routine> CurrentDownloadsCoroutines;
  };
  DownloadRun _run;
  std::map<std::string, Engyn::Ref<Engyn::Texture2D>> _textures;
  // Not one of the injected services, so it is null until the manager sets it itself.
  std::shared_ptr<Attributes::IAttrStorage> _storage;
  std::shared_ptr<CrossPromotionIconConfiguration> _iconConfig;
  Engyn::Routine _trackBannerClickEventTimeoutCoroutine;
  // A reference of its own beside _textures, so emptying that map does not release the icon
  // through this pointer.
  Engyn::Ref<Engyn::Texture2D> _iconTexture;
  std::shared_ptr<CrossPromotionData> _data;
  struct Services {
    std::shared_ptr<Login::ILoginService> LoginService;
    std::shared_ptr<Hardware::INativeUtils> NativeUtils;
    std::shared_ptr<Utils::ICoroutineRunner> CoroutineRunner;
    std::shared_ptr<ServerSync::IEventTracker> EventTracker;
    std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;
    std::shared_ptr<AppEvents::IAppEvents> AppEvents;
  };
  Services _services;
  bool _isAutoOpened = false;
  Engyn::Event<> _createIcon;
  Engyn::Event<> _createPopup;

  // The empty path is only the starting state, since no folder is known while the members are
  // being constructed.
  CrossPromotionCache _cache{std::filesystem::path()};
  // What Init registered on, so Dispose removes exactly that.
  struct Registrations {
    // Separate shared references: the property setters can replace a pointer in _services later,
    // and these still name, and keep alive, the objects that were registered on.
    std::shared_ptr<AppEvents::IAppEvents> Events;
    std::shared_ptr<Login::ILoginService> Login;
  };
  Registrations _registered;
  XPromoTests _testCampaigns;
  // Declared last, so it is destroyed before the other members, and guards taken from it end while
  // those members still exist.
  Liveness _life;
};

}  // namespace Lanternfold::CrossPromotion
