/*
 * Runs a campaign from login to click. A login's generic data sets _data; Start then brings each
 * picture into the cache, and once all are there OnAssetsReady raises the icon and popup events.
 * The getters read pictures back from the cache, while the Send methods report what was shown and
 * clicked. Init comes first, since it subscribes to the login and game events; Reset returns to
 * having no campaign but leaves the subscriptions in place. Work that outlasts a call, such as a
 * download or an urgent click, carries a guard from _life.
 */
#include "framework/marketing/CrossPromotionManager.hpp"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/storage/PlayerPrefsAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/assets/PngCodec.hpp"

namespace Lanternfold::CrossPromotion {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using namespace CrossPromotionConstants;

namespace {

constexpr const char* Tag = "CrossPromotion";
constexpr int GameWasLoadedPriority = 0;
constexpr int GameWillRestartPriority = -25;

using GenericDataAction = Engyn::Action<const AttrPtr<Attributes::Attr>&>;

int64_t Now() {
  return Utils::TimeUtils::Timestamp();
}

// The size test must come first: for a shorter text the subtraction would wrap around and compare
// would throw.
bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A download is kept only when the cache could use it: a picture whose chunks are whole, a
// bundle of the allowed kind, and nothing larger than the cache takes.
bool UsableBody(const std::string& url, const std::vector<uint8_t>& body) {
  if (body.empty() || body.size() > CrossPromotionCache::MaxFileBytes) return false;
  const std::string ext = CrossPromotionCache::ExtensionOf(url);
  if (ext == "png") {
    int width = 0;
    int height = 0;
    std::string error;
    // Reads the header and checks the chunks without decoding the pixels.
    return Engyn::PngCodec::ReadSize(body, width, height, error) && Engyn::PngCodec::ChunksIntact(body);
  }
  if (ext == "assetBundle") {
    std::string error;
    // Builds the whole configuration only to learn whether it can be built; GetIconConfiguration
    // builds it again from the cached file.
    if (CrossPromotionIconConfiguration::FromBundle(body, error)) return true;
    Base::Log::w(Tag, "icon bundle refused: " + error);
    return false;
  }
  // Any other extension, jpg included, is judged by its size alone.
  return true;
}

}  // namespace

// The guard is revoked first, because the reply to an urgent click tests it before touching this
// object. The running coroutines were wrapped with the same guard.
CrossPromotionManager::~CrossPromotionManager() {
  _life.Revoke();
  Unregister();
  StopDownloads();
}

void CrossPromotionManager::SetAssetsPath(std::string path) {
  _assetsPath = std::move(path);
  // The cache holds its own copy of the folder, so it is replaced whenever the path changes.
  _cache = CrossPromotionCache(_assetsPath);
}

// Storage and path are filled in only when still unset, so values given earlier win. Unregister
// runs before the new subscriptions, which keeps a second Init from having each handler called
// twice.
void CrossPromotionManager::Init() {
  if (!_storage) _storage = std::make_shared<Attributes::PlayerPrefsAttrStorage>();
  if (_assetsPath.empty() && IO::PathsManager::IsInit())
    SetAssetsPath(IO::PathsManager::Combine(IO::PathsManager::TemporaryDataPath(), kCacheFolder));
  Reset();
  Unregister();
  if (auto login = std::dynamic_pointer_cast<Login::LoginService>(_services.LoginService)) {
    login->NewGenericData() += GenericDataAction::Bind(this, &CrossPromotionManager::OnNewGenericData);
    _registered.Login = _services.LoginService;
  }
  if (_services.AppEvents) {
    _services.AppEvents->GameWasLoaded().Add(
        GameWasLoadedPriority, Engyn::Action<>::Bind(this, &CrossPromotionManager::OnGameLoaded));
    _services.AppEvents->GameWillRestart().Add(GameWillRestartPriority,
                                               Engyn::Action<>::Bind(this, &CrossPromotionManager::Reset));
    _registered.Events = _services.AppEvents;
  }
}

// Works on the services noted in _registered, not on _services, so the handlers leave the objects
// they were added to even when _services has since been given others. Clearing the notes makes a
// second call harmless.
void CrossPromotionManager::Unregister() {
  if (auto login = std::dynamic_pointer_cast<Login::LoginService>(_registered.Login))
    login->NewGenericData() -= GenericDataAction::Bind(this, &CrossPromotionManager::OnNewGenericData);
  _registered.Login = nullptr;
  if (_registered.Events) {
    _registered.Events->GameWasLoaded().Remove(
        Engyn::Action<>::Bind(this, &CrossPromotionManager::OnGameLoaded));
    _registered.Events->GameWillRestart().Remove(Engyn::Action<>::Bind(this, &CrossPromotionManager::Reset));
    _registered.Events = nullptr;
  }
}

void CrossPromotionManager::Dispose() {
  Reset();
  Unregister();
}

// Also the handler for a game restart. Saved popup times and cache files are kept; only the state
// in memory goes.
void CrossPromotionManager::Reset() {
  _textures.clear();
  _iconTexture = nullptr;
  StopDownloads();
  _data = nullptr;
  _loginTime = 0;
  _startTime = 0;
  _run.CanOpenPopup = false;
  _run.AssetsReadyCalled = false;
  _isAutoOpened = false;
  _run.AssetsFailed.clear();
  _iconConfig = nullptr;
  if (_trackBannerClickEventTimeoutCoroutine && _services.CoroutineRunner)
    _services.CoroutineRunner->StopCoroutine(_trackBannerClickEventTimeoutCoroutine);
  _trackBannerClickEventTimeoutCoroutine = nullptr;
  // Below 0 means no download run yet: AreAssetsReady wants exactly 0, so a campaign that has not
  // been started is not ready.
  _run.RemainingAssetsToDownload = -1;
}

// Routines are stopped before their requests are disposed, so that none resumes on a request
// already let go.
void CrossPromotionManager::StopDownloads() {
  if (_services.CoroutineRunner)
    for (const Engyn::Routine& routine : _run.CurrentDownloadsCoroutines)
      _services.CoroutineRunner->StopCoroutine(routine);
  _run.CurrentDownloadsCoroutines.clear();
  for (const auto& request : _run.CurrentDownloads) request->Dispose();
  _run.CurrentDownloads.clear();
}

// Only stores the campaign; downloads wait for Start. Data without a usable campaign clears the
// one held.
void CrossPromotionManager::OnNewGenericData(const AttrPtr<Attributes::Attr>& genericData) {
  _data = CrossPromotionData::FromAttr(genericData);
}

void CrossPromotionManager::OnGameLoaded() {
  // Set even without a campaign. CommonData sends it as "init_ts", so events sent before this
  // point carry 0.
  _loginTime = Now();
  if (!_data) return;
  AttrPtr<AttrDic> data = CommonData(false);
  data->Remove("automatically");
  data->Set("banners", BannersList());
  Track("cross.initialized", data);
}

void CrossPromotionManager::Start() {
  if (!_data || !_services.SessionWatcher ||
      _services.SessionWatcher->Session() == Connectivity::SessionMode::Offline)
    return;
  // Must precede FrequencyAllows, which measures from it.
  _startTime = Now();
  // FrequencyAllows stands last because it can write to storage: a campaign that could show no
  // popup anyway does not start the clock.
  _run.CanOpenPopup =
      _data->ShowPopup && !_data->BannerInfo.empty() && _data->HasPopupMeasures() && FrequencyAllows();
  DownloadAllAssets();
}

bool CrossPromotionManager::FrequencyAllows() {
  if (!_storage) return false;
  if (_storage->Has(kLastAutoShowPopup)) {
    const AttrPtr<Attributes::Attr> stored = _storage->Load(kLastAutoShowPopup);
    const int64_t last = stored && stored->IsValue() ? stored->AsValue()->ToLong() : 0;
    // With a last time of 1000 and a frequency of 3600, a start at 4599 is too early and one at
    // 4600 is allowed. A stored entry that is no plain value counts as time 0.
    return _startTime - last >= _data->PopupFrequency;
  }
  // The first campaign on a device only starts the clock.
  _storage->Save(kLastAutoShowPopup, MakeAttr<Attributes::AttrLong>(Now()));
  return false;
}

void CrossPromotionManager::DownloadAllAssets() {
  _run.AssetsReadyCalled = false;
  StopDownloads();
  _run.AssetsFailed.clear();
  const std::vector<std::string> urls = _data->PictureUrls();
  // Set in full before the loop, since a cached picture reports back while the loop still runs.
  // With four URLs, one of them empty, the count goes from 4 to 3 for the empty one and the other
  // three bring it to 0; the campaign is still not ready, as an empty URL has no cache file.
  _run.RemainingAssetsToDownload = static_cast<int>(urls.size());
  for (const std::string& url : urls) {
    if (url.empty() || !_cache.PathFor(url)) {
      OnAssetDownloaded(url, false);
      continue;
    }
    // Without a runner the count stays above 0, so the campaign does not become ready.
    if (!_services.CoroutineRunner) continue;
    Engyn::Routine routine =
        _services.CoroutineRunner->StartCoroutine(WhileAlive(_life.Guard(), LoadAsset(url)));
    if (routine) _run.CurrentDownloadsCoroutines.push_back(routine);
  }
}

// The URL is taken by value because the coroutine's frame outlives the caller's list. Each path
// that runs to its end reports exactly once to OnAssetDownloaded, which the count relies on.
Engyn::Routine CrossPromotionManager::LoadAsset(std::string url) {
  if (_cache.Has(url)) {
    std::vector<uint8_t> cached;
    if (_cache.Read(url, cached) && UsableBody(url, cached)) {
      OnAssetDownloaded(url, true);
      co_return;
    }
    // Cache files are not flushed to the disk: one a crash of the machine cut is fetched again.
    Base::Log::w(Tag, "a cached picture is damaged; it is downloaded again");
    _cache.Remove(url);
  }
  std::shared_ptr<Engyn::WebRequest> request = Engyn::WebRequest::Get(url);
  request->SetMaxBodySize(CrossPromotionCache::MaxFileBytes);
  // Listed while the routine waits, so that StopDownloads can dispose of the request in the middle
  // of a transfer.
  _run.CurrentDownloads.push_back(request);
  request->SendWebRequest();
  while (!request->IsDone()) co_yield nullptr;
  std::erase(_run.CurrentDownloads, request);
  // The order matters: the body is looked at only when the request had no error, and written only
  // when usable. Dispose comes after, since the bytes belong to the request.
  const bool ok = request->Error().empty() && UsableBody(url, request->DownloadedBytes()) &&
                  _cache.Write(url, request->DownloadedBytes());
  request->Dispose();
  // Comes last because it may lead into OnAssetsReady, which empties the lists and raises events.
  OnAssetDownloaded(url, ok);
}

void CrossPromotionManager::OnAssetDownloaded(const std::string& url, bool success) {
  --_run.RemainingAssetsToDownload;
  if (!success) {
    // One "cross.failed" per run: the first failure is reported, later ones only lower the count.
    if (!_run.AssetsFailed.empty()) return;
    _run.AssetsFailed.push_back(url);
    auto data = MakeAttr<AttrDic>();
    data->SetValue("error", kCrossFailByAssetFailedErrorCode);
    auto assets = MakeAttr<Attributes::AttrList>();
    for (const std::string& failed : _run.AssetsFailed) {
      auto asset = MakeAttr<AttrDic>();
      asset->SetValue("src", failed);
      assets->Add(asset);
    }
    data->Set("assets", assets);
    Track("cross.failed", data);
    return;
  }
  // The flag keeps OnAssetsReady to one call per run; DownloadAllAssets and Reset clear it.
  if (!_run.AssetsReadyCalled && AreAssetsReady()) OnAssetsReady();
}

// A count of 0 says only that each URL has reported, failures included, so the cache is asked for
// every file as well. True also guarantees that _data is set, which TryOpenPopup relies on.
bool CrossPromotionManager::AreAssetsReady() const {
  if (_run.RemainingAssetsToDownload != 0 || !_data) return false;
  for (const std::string& url : _data->PictureUrls())
    if (!_cache.Has(url)) return false;
  return true;
}

void CrossPromotionManager::OnAssetsReady() {
  _run.AssetsReadyCalled = true;
  // Every download has reported by now, the one reporting included: its routine ends by itself
  // once this returns, so the lists are only let go.
  _run.CurrentDownloadsCoroutines.clear();
  _run.CurrentDownloads.clear();
  // Old pictures go only now that the new set is complete.
  const size_t pruned = _cache.Prune(_data->PictureUrls());
  if (pruned > 0) Base::Log::i(Tag, Utils::Format("{0} picture(s) of earlier campaigns removed", pruned));
  // Keeps the campaign alive through the event below. A handler may reset the manager or bring in
  // another campaign, and the comparison after it then stops the popup.
  const std::shared_ptr<CrossPromotionData> data = _data;
  if (data->ShowIcon) _createIcon.Raise();
  if (!_run.CanOpenPopup || _data != data) return;
  // Pictures that took too long cost the automatic popup: with a start at 1000 and a time-out of
  // 10, being ready at 1009 opens it and at 1010 does not.
  if (Now() - _startTime >= data->PopupTimeout) {
    auto failed = MakeAttr<AttrDic>();
    failed->SetValue("error", kCrossFailByPopupTimeOutErrorCode);
    Track("cross.failed", failed);
    return;
  }
  if (_storage) _storage->Save(kLastAutoShowPopup, MakeAttr<Attributes::AttrLong>(Now()));
  // Set before the event, because popup and banner events read it for "automatically".
  _isAutoOpened = true;
  _createPopup.Raise();
}

// Opens on request: ShowPopup, the frequency and the time-out are not consulted, and the saved
// time of the last automatic popup stays as it was.
void CrossPromotionManager::TryOpenPopup() {
  if (!AreAssetsReady()) return;
  if (!_data->HasPopupMeasures() || _data->BannerInfo.empty()) return;
  _isAutoOpened = false;
  _createPopup.Raise();
}

bool CrossPromotionManager::IsAppInstalled(const std::string& appId) const {
  return !appId.empty() && _services.NativeUtils && _services.NativeUtils->IsInstalled(appId);
}

void CrossPromotionManager::OpenApp(uint32_t uid) {
  if (!_data || !_services.NativeUtils) return;
  // The banner is looked up again by id, so a click on one the current campaign lacks does
  // nothing.
  const CrossPromotionBannerData* banner = _data->FindBanner(uid);
  if (!banner) return;
  if (IsAppInstalled(banner->AppId))
    _services.NativeUtils->OpenApp(banner->AppId);
  else
    _services.NativeUtils->OpenStore(banner->StoreId);
}

// Reads and decodes anew on each call; null when the file is missing or does not decode.
Engyn::Ref<Engyn::Texture2D> CrossPromotionManager::GetTexture2DForImage(const std::string& url) const {
  std::vector<uint8_t> bytes;
  if (!_cache.Read(url, bytes)) return nullptr;
  std::string error;
  return Engyn::Texture2D::FromPng(bytes, url, error);
}

Engyn::Ref<Engyn::Texture2D> CrossPromotionManager::GetTexture2DForPopupImage(const std::string& url) {
  if (const auto kept = _textures.find(url); kept != _textures.end()) return kept->second;
  Engyn::Ref<Engyn::Texture2D> texture = GetTexture2DForImage(url);
  // Only successes are kept, so a picture that failed is tried again at the next request.
  if (texture) _textures[url] = texture;
  return texture;
}

void CrossPromotionManager::DisposePopupTextures() {
  _textures.clear();
}

// No campaign counts as an image, which makes GetIconConfiguration return before it reads _data.
bool CrossPromotionManager::IsIconAnImage() const {
  return !_data || !EndsWith(_data->IconImage, kAssetBundleExtension);
}

Engyn::Ref<Engyn::Texture2D> CrossPromotionManager::GetIconImage() {
  if (!_iconTexture && _data && IsIconAnImage()) _iconTexture = GetTexture2DForImage(_data->IconImage);
  return _iconTexture;
}

// Kept after the first success until Reset. A refused bundle is not remembered, so each further
// call reads it and logs again.
std::shared_ptr<CrossPromotionIconConfiguration> CrossPromotionManager::GetIconConfiguration() {
  if (_iconConfig || !_data || IsIconAnImage()) return _iconConfig;
  std::vector<uint8_t> bytes;
  if (!_cache.Read(_data->IconImage, bytes)) return nullptr;
  std::string error;
  _iconConfig = CrossPromotionIconConfiguration::FromBundle(bytes, error);
  if (!_iconConfig) Base::Log::w(Tag, "icon bundle refused: " + error);
  return _iconConfig;
}

bool CrossPromotionManager::CanShowIcon() const {
  return _data && _data->ShowIcon && AreAssetsReady();
}

// Does not make a popup due at once: the next FrequencyAllows finds no entry, starts the clock and
// answers false.
void CrossPromotionManager::ClearLastAutoShowPopup() {
  if (_storage) _storage->Remove(kLastAutoShowPopup);
}

// The shared base of the events. Those not tied to a popup remove "automatically" again.
AttrPtr<AttrDic> CrossPromotionManager::CommonData(bool automatically) const {
  auto data = MakeAttr<AttrDic>();
  if (_data) data->SetValue("xpromoid", _data->Id);
  data->SetValue("init_ts", _loginTime);
  data->SetValue("automatically", automatically);
  return data;
}

AttrPtr<Attributes::AttrList> CrossPromotionManager::BannersList() const {
  auto banners = MakeAttr<Attributes::AttrList>();
  if (!_data) return banners;
  for (size_t i = 0; i < _data->BannerInfo.size(); ++i) {
    const CrossPromotionBannerData& banner = _data->BannerInfo[i];
    auto entry = MakeAttr<AttrDic>();
    entry->SetValue("id", banner.Uid);
    entry->SetValue("xpromo_game", banner.Game);
    entry->SetValue("installed", IsAppInstalled(banner.AppId));
    // The index in campaign order, counted from 0.
    entry->SetValue("position", static_cast<int32_t>(i));
    banners->Add(entry);
  }
  return banners;
}

// An id the campaign lacks still gives an entry, with an empty game and "installed" false.
AttrPtr<AttrDic> CrossPromotionManager::BannerData(uint32_t uid, int position) const {
  AttrPtr<AttrDic> data = CommonData(_isAutoOpened);
  data->SetValue("id", static_cast<int64_t>(uid));
  data->SetValue("position", static_cast<int32_t>(position));
  const CrossPromotionBannerData* banner = _data ? _data->FindBanner(uid) : nullptr;
  data->SetValue("xpromo_game", banner ? banner->Game : std::string());
  data->SetValue("installed", banner && IsAppInstalled(banner->AppId));
  return data;
}

void CrossPromotionManager::Track(const char* name, const AttrPtr<AttrDic>& data) {
  if (_services.EventTracker) _services.EventTracker->TrackSystemEvent(name, data, nullptr);
}

void CrossPromotionManager::SendIconImpressedEvent() {
  AttrPtr<AttrDic> data = CommonData(false);
  data->Remove("automatically");
  data->SetValue("id", _data ? _data->Id : std::string());
  Track("cross.icon_impressed", data);
}

void CrossPromotionManager::SendIconClickedEvent() {
  AttrPtr<AttrDic> data = CommonData(false);
  data->Remove("automatically");
  data->SetValue("id", _data ? _data->Id : std::string());
  Track("cross.icon_clicked", data);
}

void CrossPromotionManager::SendPopupImpressedEvent() {
  AttrPtr<AttrDic> data = CommonData(_isAutoOpened);
  data->Set("banners", BannersList());
  Track("cross.popup_impressed", data);
}

void CrossPromotionManager::SendPopupClosedEvent(int64_t timeDisplayed) {
  AttrPtr<AttrDic> data = CommonData(_isAutoOpened);
  data->SetValue("time_displayed", timeDisplayed);
  data->Set("banners", BannersList());
  Track("cross.popup_closed", data);
}

void CrossPromotionManager::SendBannerImpressedEvent(uint32_t uid, int position) {
  Track("cross.banner_impressed", BannerData(uid, position));
}

// An ordinary click is sent, then the callback runs, then the app or store opens unless it is the
// current game. An urgent click waits for the tracker's reply or the time-out, whichever is first,
// before the callback and the opening.
void CrossPromotionManager::SendBannerClickedEvent(uint32_t uid, int position, bool urgent, bool currentGame,
                                                   std::function<void()> endCallback) {
  // Without a campaign nothing is sent and the callback does not run.
  if (!_data) return;
  AttrPtr<AttrDic> data = BannerData(uid, position);
  data->SetValue("urgent", urgent);
  if (!urgent) {
    Track("cross.banner_clicked", data);
    if (endCallback) endCallback();
    if (!currentGame) OpenApp(uid);
    return;
  }
  // One urgent click is pending at a time; a new one replaces the last, whose reply is then
  // ignored.
  if (_trackBannerClickEventTimeoutCoroutine && _services.CoroutineRunner)
    _services.CoroutineRunner->StopCoroutine(_trackBannerClickEventTimeoutCoroutine);
  // At time 1000 with a TrackTimeout of 5, the wait ends at the first step taken at 1005 or later.
  const int64_t deadline = Now() + _data->TrackTimeout;
  // Captures nothing on purpose: the lambda object is gone when this function returns, while
  // parameters are copied into the coroutine's frame.
  auto timeout = [](CrossPromotionManager* self, int64_t until, uint32_t id, int pos,
                    std::function<void()> end) -> Engyn::Routine {
    while (Now() < until) co_yield nullptr;
    // Cleared first, so a reply arriving later no longer matches and cannot finish the click a
    // second time.
    self->_trackBannerClickEventTimeoutCoroutine = nullptr;
    self->SendBannerClickedEvent(id, pos, false, false, std::move(end));
  };
  Engyn::Routine routine = WhileAlive(_life.Guard(), timeout(this, deadline, uid, position, endCallback));
  // Stored before the start: a routine that ends in its first step clears the field, and storing
  // it afterwards would leave a finished one there.
  _trackBannerClickEventTimeoutCoroutine = routine;
  // The first step runs inside StartCoroutine; a time-out of 0 may end it there.
  if (_services.CoroutineRunner) {
    _services.CoroutineRunner->StartCoroutine(routine);
  }
  if (!_services.EventTracker) return;
  LifeGuard guard = _life.Guard();
  _services.EventTracker->TrackUrgentSystemEvent(
      "cross.banner_clicked", data,
      [this, guard, routine, uid, endCallback](const std::optional<Base::Error>&) {
        // The guard is tested before any member is read. A field that no longer holds this routine
        // means the time-out, a newer click or Reset got there first.
        if (!guard || !routine || _trackBannerClickEventTimeoutCoroutine != routine) return;
        if (_services.CoroutineRunner) _services.CoroutineRunner->StopCoroutine(routine);
        _trackBannerClickEventTimeoutCoroutine = nullptr;
        if (endCallback) endCallback();
        OpenApp(uid);
      });
}

}  // namespace Lanternfold::CrossPromotion
