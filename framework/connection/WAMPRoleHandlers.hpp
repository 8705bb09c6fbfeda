#pragma once
#include <functional>
#include <optional>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Error.hpp"
#include "framework/connection/Publication.hpp"
#include "framework/connection/Subscription.hpp"

// The completion and event handlers of the three roles; an error is none on success, and an
// argument is null where the message left it out.
namespace Lanternfold::WAMP::Caller {
using HandlerCall = std::function<void(const std::optional<Base::Error>& error,
                                       const Attributes::AttrPtr<Attributes::AttrList>& args,
                                       const Attributes::AttrPtr<Attributes::AttrDic>& kwargs)>;
}  // namespace Lanternfold::WAMP::Caller

namespace Lanternfold::WAMP::Publisher {
using OnPublished =
    std::function<void(const std::optional<Base::Error>& error, const std::optional<Publication>& pub)>;
}  // namespace Lanternfold::WAMP::Publisher

namespace Lanternfold::WAMP::Subscriber {
using HandlerSubscription = std::function<void(const Attributes::AttrPtr<Attributes::AttrList>& args,
                                               const Attributes::AttrPtr<Attributes::AttrDic>& kwargs)>;
using OnSubscribed = std::function<void(const std::optional<Base::Error>& error,
                                        const std::optional<Subscription>& subscription)>;
using OnUnsubscribed = std::function<void(const std::optional<Base::Error>& error)>;
}  // namespace Lanternfold::WAMP::Subscriber
