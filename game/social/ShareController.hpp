#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/utils/IDeltaUpdateable.hpp"
#include "game/social/IShareController.hpp"
#include "platform/engyn/core/Object.hpp"

class ConfigModel;
class IAchievementsModel;
class IGameSocialUserManager;
class IInviteTrackingManager;
class IShareConfigProvider;
namespace Lanternfold::Base {
class IPlayerData;
}
namespace Lanternfold::Hardware {
class INativeUtils;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::Marketing {
class IMarketingTracker;
}
namespace Lanternfold::Utils {
class IUpdateScheduler;
}

// Builds a share: asks the attribution service for the player's invite link, then hands the text,
// the link and the picture to the device. One share waits for its link at a time; a link that does
// not come within LinkTimeoutSeconds of unscaled time fails the share, and a late one is ignored.
class ShareController : public Engyn::Object, public IShareController {
 public:
  static constexpr const char* _kBaseInviteText = "share_base_invite_text";
  static constexpr const char* _kSubjectInviteText = "share_subject_invite_text";
  static constexpr const char* _kDownloadLinkFormat = "share_download_link";
  static constexpr const char* _kBaseShareScreenShotText = "share_screen_shot_base_text";
  static constexpr const char* _kSubjectShareScreenShotText = "share_screen_shot_subject_invite_text";
  static constexpr const char* _kDownloadLinkShareScreenShotFormat = "share_screen_shot_download_link";
  static constexpr float _kFrameOriginPercentHorizontal = 0.5f;
  static constexpr float _kFrameOriginPercentVertical = 1.0f;
  static constexpr const char* kShareByMailKey = "share_by_mail";
  static constexpr const char* kShareWithFriendKey = "share_with_friend";
  static constexpr const char* kWhatsappStoreGlobal = "share_with_whatsapp_store_url";
  static constexpr const char* kMessengerStoreGlobal = "share_with_fb_msg_store_url";
  static constexpr const char* kStoreGlobalSuffix = "_android";
  static constexpr const char* kForceDeepLinkKey = "af_force_deeplink";
  static constexpr const char* kDeepLinkKey = "af_dp";
  static constexpr const char* kDeepLinkScheme = "mossglyphs://";
  static constexpr float LinkTimeoutSeconds = 30.f;

  struct Dependencies {
    std::shared_ptr<IShareConfigProvider> ConfigProvider;
    std::shared_ptr<Lanternfold::Base::IPlayerData> PlayerData;
    std::shared_ptr<IGameSocialUserManager> SocialUserManager;
    std::shared_ptr<Lanternfold::Hardware::INativeUtils> NativeUtils;
    std::shared_ptr<Lanternfold::Marketing::IMarketingTracker> MarketingTracker;
    std::shared_ptr<IInviteTrackingManager> InviteTrackingManager;
    std::shared_ptr<Lanternfold::Locale::ILocalizationManager> LocalizationManager;
    // The store globals.
    std::shared_ptr<ConfigModel> Config;
    // Runs the link's time limit; without one a share waits for its link without limit.
    std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> Scheduler;
    // Looked up at each use when not given.
    std::shared_ptr<IAchievementsModel> Achievements;
  };

  explicit ShareController(Dependencies dependencies);
  ~ShareController() override;
  ShareController(const ShareController&) = delete;
  ShareController& operator=(const ShareController&) = delete;

  void Share(ShareType type) override;
  void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper* board) override;

  // The link shown to the recipient: the generated one, or the configured format with {0} as the
  // generated link's last '/'-separated segment.
  std::string FormatLink(const std::string& link) const;

  bool IsWaitingForLink() const { return _linkCallback != Step::None; }
  // The type of the share in progress, or of the last one.
  ShareType PendingShareType() const { return _shareType; }

 private:
  enum class Step { None, Invite, ScreenShot };
  class LinkTimeout;

  void Start(ShareType type, Step step);
  void RequestLink();
  void OnUserInviteLinkGenerated(const std::string& link);
  void OnLinkTimedOut();
  void StopTimeout();
  void InviteFriend(const std::string& link);
  void ShareScreenShot(const std::string& link);
  void OpenStoreOf(const char* global);
  std::string Text(const char* key) const;
  std::string TextWithLink(const char* key, const std::string& link) const;

  Dependencies _in;
  Step _linkCallback = Step::None;
  ShareType _shareType = ShareType::MAIL;
  std::shared_ptr<LinkTimeout> _timeout;
  Engyn::Subscription _linkGenerated;
};
