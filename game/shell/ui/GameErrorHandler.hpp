#pragma once
#include <memory>

#include "framework/game-loading/GlobalErrorHandler.hpp"
#include "framework/gui/UIStackController.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The game's error popups: its own alert for a forced upgrade, the once-a-day popup for a
// suggested one, account-link confirmations through the linking manager, and the offline popup
// for features that need the network.
class GameErrorHandler : public Lanternfold::GameLoading::GlobalErrorHandler {
 public:
  static constexpr Lanternfold::GameLoading::LocalizedText UpgradeTitle{"alert_connection_error_title", {}};
  static constexpr Lanternfold::GameLoading::LocalizedText UpgradeMessage{"alert_connection_error_message",
                                                                          {}};
  static constexpr Lanternfold::GameLoading::LocalizedText OkButton{"alert_ok", {}};
  static constexpr const char* OfflineTitleKey = "offline_mode_error_popup_title";
  static constexpr const char* OfflineMessageKey = "offline_mode_error_popup_msg";
  static constexpr const char* OfflineButtonKey = "shop_error_ok";

  void ShowUpgrade(const Lanternfold::Login::UpgradeData* data,
                   Lanternfold::GameLoading::UpgradeCallback callback) override;
  void ShowLink(const std::shared_ptr<Lanternfold::Login::ILink>& link,
                Lanternfold::Login::LinkConfirmType type,
                const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
                Lanternfold::Login::ConfirmBackLinkDelegate cbk) override;

  // The offline popup while the session is offline; whether it was shown.
  bool TryShowOfflineError();
  // The scene's popup stack; none when there is none.
  static Engyn::Ref<Lanternfold::GUIControl::PopupsController> FindPopups();
};
