#pragma once
#include <memory>
#include <optional>

#include "framework/attributes/Attr.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/core/Object.hpp"

// The account links' gate. No linking service runs in this build, so there is nothing to release.
class LinkingManager : public Engyn::Object {
 public:
  // An account-merge confirmation waiting to be shown.
  struct PendingLink {
    std::shared_ptr<Lanternfold::Login::ILink> Link;
    Lanternfold::Login::LinkConfirmType Type = Lanternfold::Login::LinkConfirmType::None;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Data;
    Lanternfold::Login::ConfirmBackLinkDelegate Callback;
  };

  // Releases the account-link logins once per run; nothing to do without a linking service.
  virtual void TryLinking() {}
  // Keeps the confirmation pending (the newest replaces an older one) until a screen can show it.
  virtual void TryShowLink(const std::shared_ptr<Lanternfold::Login::ILink>& link,
                           Lanternfold::Login::LinkConfirmType type,
                           const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
                           Lanternfold::Login::ConfirmBackLinkDelegate cbk) {
    _pending = PendingLink{link, type, data, std::move(cbk)};
  }
  const std::optional<PendingLink>& Pending() const { return _pending; }

 private:
  std::optional<PendingLink> _pending;
};
