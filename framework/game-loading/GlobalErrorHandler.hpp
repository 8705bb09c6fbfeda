/*
 * Declares the default handler for errors that stop the whole game, along with the key and English
 * default of each text it can show. Services arrive either through the container, by way of
 * DescribeDependencies, or by hand through SetServices. The public Show methods each build a popup
 * from the protected helpers, which derived games can use for their own versions. The signature
 * and the list of open popups are state shared by all of them: the first marks popups built after
 * it is set, the second keeps popups alive until they are answered.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/alert/IAlertView.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/app-events/IRestarter.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/game-loading/ICustomerSupportService.hpp"
#include "framework/game-loading/IGlobalErrorHandler.hpp"
#include "framework/locale/Localization.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GameLoading {

// A localisation key with the text shown when the table has none.
struct LocalizedText {
  // Both members are views, so the text behind them must outlive the struct. The constants below
  // use string literals, which last for the whole program; a LocalizedText built from a temporary
  // string would dangle.
  std::string_view Key;
  std::string_view Default;
};

// The framework's popups, each on a clone of the prototype alert. Games derive to replace some.
class GlobalErrorHandler : public Engyn::Object, public IGlobalErrorHandler {
 public:
  // Must equal the tag under which LoadingInstaller binds its bool, since the required debug
  // property is looked up by this string.
  static constexpr const char* DebugHandlingTag = "debug_error_handling";

  // "game errors" group unless marked "game loading".
  static constexpr LocalizedText RetryButton{"game_errors.retry_button", "Retry"};
  // Appears as the second button of a retry popup, and just when the caller asks for it and a
  // support service is present.
  static constexpr LocalizedText SupportButton{"game_errors.support_button", "Support"};
  static constexpr LocalizedText UpgradeButton{"game_errors.upgrade_button", "Upgrade"};
  static constexpr LocalizedText ForceUpgradeTitle{"game_errors.force_upgrade_title", "Force Upgrade"};
  // Used when there is no upgrade notice or when the notice has an empty message. The same rule
  // applies to the suggested text.
  static constexpr LocalizedText ForceUpgradeMessage{
      "game_errors.force_upgrade_message",
      "A new version of the game has been released.\nIt is mandatory to upgrade to continue playing."};
  static constexpr LocalizedText SuggestedUpgradeTitle{"game_errors.suggested_upgrade_title",
                                                       "Suggested Upgrade"};
  static constexpr LocalizedText SuggestedUpgradeMessage{
      "game_errors.suggested_upgrade_message",
      "A new version of the game has been released.\nIt is recomended to upgrade."};
  static constexpr LocalizedText UpgradeLaterButton{"game_errors.upgrade_later_button", "Later"};
  static constexpr LocalizedText SyncTitle{"game_errors.sync_title", "Syncronization Error"};
  // The text announces a restart, and pressing the button is what triggers it, so a derived
  // handler that changes one should keep the other in step.
  static constexpr LocalizedText SyncMessage{
      "game_errors.sync_message",
      "There was a problem syncronizing the game state with the server. The game will be restarted."};
  static constexpr LocalizedText SyncButton{"game_errors.sync_button", "Ok"};
  static constexpr LocalizedText MaintenanceTitle{"game_errors.maintenance_mode_title", "Maintenance Mode"};
  // Title, message and button are replaced one by one by non-empty texts from the server's
  // maintenance notice.
  static constexpr LocalizedText MaintenanceMessage{
      "game_errors.maintenance_mode_message",
      "We are performing scheduled maintenance.\nWe should be back online shortly."};
  static constexpr LocalizedText MaintenanceButton{"game_errors.maintenance_mode_button", "Ok"};
  static constexpr LocalizedText ConnectionTitle{"game_errors.connection_error_title", "Connection Error"};
  // Shown when the error has no localised text of its own; otherwise that text replaces this one.
  // The login message works the same way.
  static constexpr LocalizedText ConnectionMessage{
      "game_errors.connection_error_message",
      "Could not reach the server. Please check your connection and try again."};
  // game loading group
  static constexpr LocalizedText LoginErrorTitle{"gameloading.response_error_title", "Login Error"};
  static constexpr LocalizedText LoginErrorMessage{
      "gameloading.response_error_message", "There was an unknown error logging in. Please try again later."};
  static constexpr LocalizedText ConfirmLinkTitle{"game_errors.confirm_link_title", "Confirm Link accounts"};
  static constexpr LocalizedText ConfirmLinkMessage{"game_errors.confirm_link_message",
                                                    "Choose which account should be linked"};
  // Answers are matched by button position and not by these constants. ShowLink lists Keep,
  // Change, Cancel, which differs from the order of declaration here.
  static constexpr LocalizedText ConfirmLinkCancel{"game_errors.confirm_link_button_cancel", "Cancel"};
  static constexpr LocalizedText ConfirmLinkKeep{"game_errors.confirm_link_button_keep", "Keep"};
  static constexpr LocalizedText ConfirmLinkChange{"game_errors.confirm_link_button_change", "Change"};
  // game loading group
  static constexpr LocalizedText InvalidTokenTitle{"gameloading.invalid_security_token_title",
                                                   "Invalid Security token"};
  static constexpr LocalizedText InvalidTokenMessage{
      "gameloading.invalid_security_token_message",
      "The game state has been corrupted and cannot recoverered automatically.\nPlease contact our support "
      "team or "
      "restart the game."};
  static constexpr LocalizedText LoginRequiredTitle{"game_errors.login_required_title", "Login Required"};
  // Shown as it stands for every login-required error, because ShowLoginRequired does not pass the
  // error on.
  static constexpr LocalizedText LoginRequiredMessage{
      "game_errors.login_required_message",
      "The game needs to connect to our servers before continue playing. Please check your connection and "
      "try "
      "again."};

  // Tells the container what to fill in. A new service member needs a line here for injection and
  // a parameter in SetServices for code that works without the container.
  static void DescribeDependencies(Dependency::InjectionDescriptor<GlobalErrorHandler>& d) {
    d.Field(&GlobalErrorHandler::_alert, Dependency::RequiredDependency());
    d.Field(&GlobalErrorHandler::_locale, Dependency::RequiredDependency());
    d.Field(&GlobalErrorHandler::_appEvents, Dependency::RequiredDependency());
    d.Field(&GlobalErrorHandler::_restarter, Dependency::RequiredDependency());
    // Optional because a game may have no support service; the retry popups then leave out the
    // Support button.
    d.Field(&GlobalErrorHandler::_customerSupportService, Dependency::OptionalDependency());
    // Goes through the setter, as the flag itself is private, and is found by tag because a plain
    // bool says nothing about which setting it is.
    d.Property(&GlobalErrorHandler::Debug, &GlobalErrorHandler::SetDebug,
               Dependency::RequiredDependency(DebugHandlingTag));
  }

  // Holds for all popups built from now on until the next call; popups already open keep the
  // signature they were given.
  void SetSignature(std::string signature) override { _signature = std::move(signature); }
  // Stays empty until the first SetSignature. Popups treat that the same as an empty string.
  const std::optional<std::string>& Signature() const { return _signature; }
  bool Debug() const override { return _debug; }
  void SetDebug(bool debug) override { _debug = debug; }
  // Tells whether a service is present, not whether a given popup offers the button; the caller's
  // showSupportButton must be true as well.
  bool IsCustomerSupportAvailable() const { return _customerSupportService != nullptr; }

  // The callback gets true for Upgrade and false for Later. A forced upgrade has no Later, so
  // there it can just be true.
  void ShowUpgrade(const Login::UpgradeData* data, UpgradeCallback callback) override;
  void ShowMaintenance(const Login::MaintenanceData* data, PopupCallback callback) override;
  void ShowConnection(const Base::Error& err, PopupCallback callback) override;
  void ShowInvalidSecurityToken(PopupCallback callback) override;
  // The caller decides when support is worth offering; LoadingManager does so by counting failed
  // logins.
  void ShowLogin(const Base::Error& err, PopupCallback callback, bool showSupportButton) override;
  // Has no callback because the handler restarts the game itself once the popup is answered.
  void ShowSync(const Base::Error& err) override;
  void ShowLink(const std::shared_ptr<Login::ILink>& link, Login::LinkConfirmType type,
                const Attributes::AttrPtr<Attributes::Attr>& data,
                Login::ConfirmBackLinkDelegate cbk) override;
  void ShowLoginRequired(const Base::Error& err, PopupCallback callback) override;

  // For code that builds its handler without the container.
  void SetServices(std::shared_ptr<Alert::IAlertView> alert, std::shared_ptr<Locale::Localization> locale,
                   std::shared_ptr<AppEvents::IAppEvents> appEvents,
                   std::shared_ptr<AppEvents::IRestarter> restarter,
                   std::shared_ptr<ICustomerSupportService> support = nullptr);

 protected:
  // Gives the localised text, or the default when there is no table at all.
  std::string Text(const LocalizedText& text) const;
  // Accepts a null err, which is how popups without an error ask for their general message.
  std::string GetErrorMessage(const Base::Error* err, const LocalizedText& message) const;
  // The shared form of the connection, invalid-token, login and login-required popups.
  void ShowRetryPopup(const LocalizedText& title, const LocalizedText& message, bool showSupportButton,
                      const Base::Error* err, PopupCallback callback);
  // Throws InvalidOperationError when no prototype alert has been set, so each Show method can
  // throw too.
  std::shared_ptr<Alert::IAlertView> NewAlert() const;
  // Shows the alert and keeps it until it is answered.
  void ShowHeld(const std::shared_ptr<Alert::IAlertView>& alert, Alert::ResultDelegate dlg);
  // Prefers _restarter and falls back to _appEvents.
  void OnRestartGame();

  // The prototype: it is cloned for each popup and keeps its own texts unchanged.
  std::shared_ptr<Alert::IAlertView> _alert;
  std::shared_ptr<Locale::Localization> _locale;
  std::shared_ptr<AppEvents::IAppEvents> _appEvents;
  std::shared_ptr<AppEvents::IRestarter> _restarter;
  // May be null, unlike the services above, which the container requires.
  // IsCustomerSupportAvailable tests it.
  std::shared_ptr<ICustomerSupportService> _customerSupportService;

 private:
  bool _debug = false;
  std::optional<std::string> _signature;
  // The list is held by shared pointer so that answers can refer to it weakly. When the handler is
  // destroyed the list goes too, and a late answer finds it expired and skips the removal.
  std::shared_ptr<std::vector<std::shared_ptr<Alert::IAlertView>>> _shownAlerts =
      std::make_shared<std::vector<std::shared_ptr<Alert::IAlertView>>>();
};

}  // namespace Lanternfold::GameLoading
