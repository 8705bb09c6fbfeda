/*
 * Turns a share request into a link request and, once the link comes, into a call to the device.
 * Both public entries store the type and the follow-up step, then go through RequestLink; the
 * tracker's event brings the answer to OnUserInviteLinkGenerated, which picks InviteFriend or
 * ShareScreenShot by that step. _linkCallback is the state the whole flow hangs on: anything but
 * None means a share is waiting. It is cleared before the outcome is raised, so a listener can
 * start the next share from inside the event.
 */
#include "game/social/ShareController.hpp"

#include <exception>
#include <map>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "game/social/IShareConfigProvider.hpp"
#include "game/social/SocialData.hpp"

namespace {
constexpr const char* kLogTag = "ShareController";
}

// Counts the unscaled seconds of one link request; the scheduler holds it, the controller ends it.
class ShareController::LinkTimeout : public Lanternfold::Utils::IDeltaUpdateable<float> {
 public:
  explicit LinkTimeout(ShareController* owner) : _owner(owner) {}
  void Update(float elapsed) override {
    // Once detached, a tick that still reaches this object does nothing.
    if (!_owner) return;
    _elapsed += elapsed;
    // With 29.99 s counted, a step of 0.02 s gives 30.01 and fires. The controller detaches this
    // object and drops its reference inside the call, so no member is touched after it and the
    // limit fires once.
    if (_elapsed >= LinkTimeoutSeconds) _owner->OnLinkTimedOut();
  }
  void Detach() { _owner = nullptr; }

 private:
  ShareController* _owner;
  float _elapsed = 0;
};

ShareController::ShareController(Dependencies dependencies) : _in(std::move(dependencies)) {
  // Without a tracker there is nothing to subscribe to; RequestLink then ends the share itself.
  if (_in.MarketingTracker)
    _linkGenerated = _in.MarketingTracker->UserInviteLinkGenerated().Subscribe(
        Engyn::Action<const std::string&>::Bind(this, &ShareController::OnUserInviteLinkGenerated));
}

ShareController::~ShareController() {
  // The timer keeps a bare pointer to this controller, so it has to be detached before the
  // controller goes.
  StopTimeout();
}

void ShareController::Share(ShareType type) {
  // A second share is refused while one waits. The waiting share keeps its type, its step and its
  // time limit.
  if (IsWaitingForLink()) {
    OnShareFailed.Raise();
    return;
  }
  _shareType = type;
  // Set before RequestLink, because the answer can arrive inside that call; with the step still
  // None it would be dropped as a link nobody asked for.
  _linkCallback = Step::Invite;
  if (_in.InviteTrackingManager) _in.InviteTrackingManager->TrackInviteStart(type);
  RequestLink();
}

void ShareController::ScreenShotShare(ShareType type, IBoardTrackingInfoHelper* board) {
  if (IsWaitingForLink()) {
    OnShareFailed.Raise();
    return;
  }
  _shareType = type;
  _linkCallback = Step::ScreenShot;
  // The board's information goes into the event now: the board may be gone when the link comes.
  if (_in.InviteTrackingManager) _in.InviteTrackingManager->TrackInviteScreenShot(type, board);
  RequestLink();
}

void ShareController::RequestLink() {
  // An empty link takes the ordinary failure path, which also clears the waiting step.
  if (!_in.MarketingTracker) {
    OnUserInviteLinkGenerated(std::string());
    return;
  }
  Lanternfold::Marketing::UserInviteLinkConfig config;
  if (_in.ConfigProvider) {
    config.Channel = _in.ConfigProvider->AppsFlyerChannel();
    config.Campaign = _in.ConfigProvider->AppsFlyerCampaign();
  }
  if (_in.SocialUserManager) {
    if (std::shared_ptr<SocialData> local = _in.SocialUserManager->LocalPlayerSocialData()) {
      config.ReferrerName = local->Name;
      config.ReferrerImageURL = local->AvatarId;
    }
  }
  if (_in.PlayerData) config.ReferrerUID = _in.PlayerData->Id();
  config.Extra =
      std::map<std::string, std::string>{{kForceDeepLinkKey, "true"}, {kDeepLinkKey, kDeepLinkScheme}};
  // Before the request: an answer may come inside it.
  StopTimeout();
  if (_in.Scheduler) {
    _timeout = std::make_shared<LinkTimeout>(this);
    _in.Scheduler->Add(std::static_pointer_cast<Lanternfold::Utils::IDeltaUpdateable<float>>(_timeout),
                       Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled);
  }
  _in.MarketingTracker->GenerateUserInviteLink(config);
}

void ShareController::StopTimeout() {
  // Makes the call harmless when no timer runs, so every path that ends a wait can call it.
  if (!_timeout) return;
  // Detach comes first, so the timer is silent whatever the scheduler does with it afterwards.
  // Remove needs the raw address, so the reference is dropped last.
  _timeout->Detach();
  if (_in.Scheduler) _in.Scheduler->Remove(_timeout.get());
  _timeout.reset();
}

void ShareController::OnLinkTimedOut() {
  if (!IsWaitingForLink()) return;
  Lanternfold::Base::Log::w(kLogTag, "No invite link came in time; the share fails.");
  StopTimeout();
  // Cleared before the event: a listener that retries at once would otherwise be refused as a
  // second share.
  _linkCallback = Step::None;
  OnShareFailed.Raise();
}

void ShareController::OnUserInviteLinkGenerated(const std::string& link) {
  // Taking the step and clearing it in one go means a repeated answer finds None and cannot share
  // twice.
  const Step step = std::exchange(_linkCallback, Step::None);
  StopTimeout();
  // A link after the time limit, or one nobody asked for, belongs to no share.
  if (step == Step::None) return;
  if (link.empty()) {
    OnShareFailed.Raise();
    return;
  }
  // A standard exception while the texts are built or the device is called becomes a failed share
  // instead of travelling up into the tracker's event. The step is already cleared, so the next
  // share can start.
  try {
    if (step == Step::Invite)
      InviteFriend(link);
    else
      ShareScreenShot(link);
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::e(kLogTag, std::string("The share could not be built: ") + e.what());
    OnShareFailed.Raise();
  }
}

std::string ShareController::FormatLink(const std::string& link) const {
  if (!_in.ConfigProvider || !_in.ConfigProvider->UseConfigLink()) return link;
  // For "a/b/c12" the segment is "c12"; a link without a slash is used whole.
  const size_t slash = link.rfind('/');
  const std::string segment = slash == std::string::npos ? link : link.substr(slash + 1);
  // Replaced by hand: the configured text is not a format of ours to trust with other braces.
  std::string shown = _in.ConfigProvider->ConfigLink();
  static constexpr std::string_view placeholder = "{0}";
  // The configured text "get/{0}?id={0}" with the segment "c12" becomes "get/c12?id=c12". The
  // search resumes behind the inserted segment, so a segment that itself holds "{0}" cannot make
  // the loop run forever.
  for (size_t at = shown.find(placeholder); at != std::string::npos;
       at = shown.find(placeholder, at + segment.size()))
    shown.replace(at, placeholder.size(), segment);
  return shown;
}

std::string ShareController::Text(const char* key) const {
  // Without a localization the key itself is returned as the text.
  if (!_in.LocalizationManager || !_in.LocalizationManager->GetLocalization()) return key;
  return _in.LocalizationManager->GetLocalization()->Get(key);
}

std::string ShareController::TextWithLink(const char* key, const std::string& link) const {
  // Falls back to the bare link, not the key, so the message still carries something the recipient
  // can open.
  if (!_in.LocalizationManager || !_in.LocalizationManager->GetLocalization()) return link;
  return _in.LocalizationManager->GetLocalization()->GetWithParams(key, link);
}

// The global's name is built from two parts: "share_with_whatsapp_store_url" and "_android" give
// "share_with_whatsapp_store_url_android".
void ShareController::OpenStoreOf(const char* global) {
  std::string appId;
  if (_in.Config)
    appId = _in.Config->GetGlobal(std::string(global) + kStoreGlobalSuffix)->AsValue()->ToString();
  if (_in.NativeUtils) _in.NativeUtils->OpenStore(appId);
}

void ShareController::InviteFriend(const std::string& link) {
  const std::string shown = FormatLink(link);
  const std::string picture = _in.ConfigProvider ? _in.ConfigProvider->ImageUrl() : std::string();
  const std::string body = Text(_kBaseInviteText) + "\n" + TextWithLink(_kDownloadLinkFormat, shown);
  const std::string subject = Text(_kSubjectInviteText);
  auto* native = _in.NativeUtils.get();
  // The WhatsApp and Messenger calls report whether they worked. When they did not, the app's
  // store page is opened and the share fails, returning early so that neither the ready event nor
  // the achievement follows. The other targets give no result to check.
  switch (_shareType) {
    case ShareType::MAIL:
      if (native) native->ShareByMail(subject, body, picture, Text(kShareByMailKey));
      break;
    case ShareType::SMS:
      if (native) native->ShareBySMS(subject, body, picture);
      break;
    case ShareType::WHATSAPP:
      if (!native || !native->ShareByWhatsapp(body)) {
        OpenStoreOf(kWhatsappStoreGlobal);
        OnShareFailed.Raise();
        return;
      }
      break;
    case ShareType::FB_MESSENGER:
      // Messenger is given the link alone; the composed body and the picture are not used here.
      if (!native || !native->ShareLinkByFBMessenger(shown)) {
        OpenStoreOf(kMessengerStoreGlobal);
        OnShareFailed.Raise();
        return;
      }
      break;
    case ShareType::ALL:
      if (native)
        native->Share(body, picture, _kFrameOriginPercentHorizontal, _kFrameOriginPercentVertical,
                      Text(kShareWithFriendKey));
      break;
  }
  OnShareReady.Raise();
  // Looked up when not given: the achievements model is made after the social services.
  std::shared_ptr<IAchievementsModel> achievements =
      _in.Achievements ? _in.Achievements : RootServices::TryResolve<IAchievementsModel>();
  // Counts one invitation per share that got past the switch, not per recipient.
  if (achievements) achievements->IncreaseAchievementProgress(AchievementType::SEND_INVITATION, 1);
}

void ShareController::ShareScreenShot(const std::string& link) {
  const std::string shown = FormatLink(link);
  const std::string picture = ScreenShotFile::GetScreenShotPath(true);
  const std::string body =
      Text(_kBaseShareScreenShotText) + "\n" + TextWithLink(_kDownloadLinkShareScreenShotFormat, shown);
  const std::string subject = Text(_kSubjectShareScreenShotText);
  // The outcome does not depend on what the device call returns, and no achievement is fed: those
  // belong to invitations.
  if (auto* native = _in.NativeUtils.get()) {
    switch (_shareType) {
      case ShareType::MAIL:
        native->ShareByMail(subject, body, picture, Text(kShareByMailKey));
        break;
      case ShareType::SMS:
        native->ShareBySMS(subject, body, picture);
        break;
      case ShareType::WHATSAPP:
        native->ShareByWhatsapp(subject);
        break;
      case ShareType::FB_MESSENGER:
        native->ShareLinkByFBMessenger(shown);
        break;
      case ShareType::ALL:
        native->Share(body, picture, _kFrameOriginPercentHorizontal, _kFrameOriginPercentVertical,
                      Text(kShareWithFriendKey));
        break;
    }
  }
  OnShareReady.Raise();
}
