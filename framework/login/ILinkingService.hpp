#pragma once
#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/base/Error.hpp"
#include "framework/login/ErrorType.hpp"
#include "framework/login/ILink.hpp"
#include "framework/login/LinkConfirm.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Login {

// (link, type, data, cbk): the back end asks the player to choose between two accounts; the
// subscriber answers once through cbk.
using ConfirmLinkEvent =
    Engyn::Event<const std::shared_ptr<ILink>&, LinkConfirmType, const Attributes::AttrPtr<Attributes::Attr>&,
                 const ConfirmBackLinkDelegate&>;
// A link whose account belongs to the player (before and after its friends were refreshed).
using NewLinkEvent = Engyn::Event<const std::shared_ptr<ILink>&>;
// (type, err, data): a linking failure.
using LinkErrorEvent =
    Engyn::Event<ErrorType, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>&>;

// Links the player's outside accounts.
class ILinkingService {
 public:
  virtual ~ILinkingService() = default;
  virtual NewLinkEvent& NewLinkBeforeFriends() = 0;
  virtual NewLinkEvent& NewLinkAfterFriends() = 0;
  virtual ConfirmLinkEvent& ConfirmLink() = 0;
  virtual LinkErrorEvent& ErrorEvent() = 0;
  virtual void AddLink(std::shared_ptr<ILink> link) = 0;
  virtual void AddLinkingRule(std::shared_ptr<ILinkingRule> rule) = 0;
  // Logs in every registered link; `cbk` may be empty.
  virtual void LoginLinks(Base::ErrorDelegate cbk) = 0;
  // Logs in `link` and every link added after it.
  virtual void LoginLink(const std::shared_ptr<ILink>& link, Base::ErrorDelegate cbk) = 0;
};

}  // namespace Lanternfold::Login
