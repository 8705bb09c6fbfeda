#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LinkConfirm.hpp"

namespace Lanternfold::GameLoading {

using PopupCallback = std::function<void()>;
using UpgradeCallback = std::function<void(bool upgrade)>;

// The popups for errors that stop the game as a whole.
class IGlobalErrorHandler {
 public:
  virtual ~IGlobalErrorHandler() = default;
  // A short reference for the next popups, for support.
  virtual void SetSignature(std::string signature) = 0;
  virtual bool Debug() const = 0;
  virtual void SetDebug(bool debug) = 0;
  // None counts as a forced upgrade with the default text.
  virtual void ShowUpgrade(const Login::UpgradeData* data, UpgradeCallback callback) = 0;
  virtual void ShowSync(const Base::Error& err) = 0;
  // None shows the default texts.
  virtual void ShowMaintenance(const Login::MaintenanceData* data, PopupCallback callback) = 0;
  virtual void ShowConnection(const Base::Error& err, PopupCallback callback) = 0;
  virtual void ShowInvalidSecurityToken(PopupCallback callback) = 0;
  virtual void ShowLogin(const Base::Error& err, PopupCallback callback, bool showSupportButton) = 0;
  virtual void ShowLink(const std::shared_ptr<Login::ILink>& link, Login::LinkConfirmType type,
                        const Attributes::AttrPtr<Attributes::Attr>& data,
                        Login::ConfirmBackLinkDelegate cbk) = 0;
  virtual void ShowLoginRequired(const Base::Error& err, PopupCallback callback) = 0;
};

}  // namespace Lanternfold::GameLoading
