#pragma once
#include <memory>
#include <optional>

#include "framework/attributes/Attr.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Component.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Login {
class ILinkingService;
}
class AccountMergePresenter;
class PlayerModel;

// The game's gate of the account links: every link but "fb" waits until the game is ready
// (TryLinking, once per run), and an account-merge confirmation is shown when the title can take
// it, else kept for the title's popup queue.
class LinkingManager : public Engyn::Object {
 public:
  static constexpr const char* kEnabledKey = "google_play_enabled";
  static constexpr const char* kNoPendingLinkText = "Trying to show a pending link popup but it's null";

  // An account-merge confirmation waiting to be shown.
  struct PendingLink {
    std::shared_ptr<Lanternfold::Login::ILink> Link;
    Lanternfold::Login::LinkConfirmType Type = Lanternfold::Login::LinkConfirmType::None;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Data;
    Lanternfold::Login::ConfirmBackLinkDelegate Callback;
  };

  // Disabled, without screens: the defaults' manager, which only keeps confirmations pending.
  LinkingManager() = default;
  LinkingManager(std::shared_ptr<AccountMergePresenter> popup, bool enabled)
      : _popup(std::move(popup)), _enabled(enabled) {}

  // All optional: the defaults' containers bind none of them; without a linking service
  // TryLinking has nothing to release, and without a player the popup's own side reads empty.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LinkingManager>& d);

  // Releases the other links and logs them all in, once per run and only when enabled.
  virtual void TryLinking();
  // Shows the confirmation now when the title is ready and no tutorial runs, else keeps it
  // pending (the newest replaces an older one).
  virtual void TryShowLink(const std::shared_ptr<Lanternfold::Login::ILink>& link,
                           Lanternfold::Login::LinkConfirmType type,
                           const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
                           Lanternfold::Login::ConfirmBackLinkDelegate cbk);
  // Forgets the pending confirmation and shows this one; the popup, or none.
  Engyn::Ref<Engyn::Component> ShowLink(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
      Lanternfold::Login::ConfirmBackLinkDelegate cbk);
  // Shows the pending confirmation; none (and the error logged) when nothing waits.
  Engyn::Ref<Engyn::Component> ShowPendingLink();

  bool HasPendingLinking() const { return _pending.has_value(); }
  const std::optional<PendingLink>& Pending() const { return _pending; }
  // Whether links other than "fb" may log in; false until TryLinking released them.
  bool CanLink() const { return _canLink; }
  void SetCanLink(bool value) { _canLink = value; }
  bool Enabled() const { return _enabled; }

 private:
  std::shared_ptr<AccountMergePresenter> _popup;
  bool _enabled = false;
  std::shared_ptr<Lanternfold::Login::ILinkingService> _linkingService;
  std::shared_ptr<PlayerModel> _playerModel;
  bool _linkingDone = false;
  bool _canLink = false;
  std::optional<PendingLink> _pending;
};
