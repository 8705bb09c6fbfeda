#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Login {

// (link, type, data, cbk): the back end asks the player to choose between two accounts; the
// subscriber answers once through cbk.
using ConfirmLinkEvent =
    Engyn::Event<const std::shared_ptr<ILink>&, LinkConfirmType, const Attributes::AttrPtr<Attributes::Attr>&,
                 const ConfirmBackLinkDelegate&>;

// Links the player's outside accounts.
class ILinkingService {
 public:
  virtual ~ILinkingService() = default;
  virtual ConfirmLinkEvent& ConfirmLink() = 0;
  // Logs in every registered link; `cbk` may be empty.
  virtual void LoginLinks(Base::ErrorDelegate cbk) = 0;
};

}  // namespace Lanternfold::Login
