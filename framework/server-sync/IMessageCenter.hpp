#pragma once
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/server-sync/Message.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::ServerSync {

class IMessageCenter;
using MessageCenterUpdatedEvent = Engyn::Event<IMessageCenter&>;

// The player's server-side inbox, kept in step with the back end.
class IMessageCenter : public virtual Engyn::IDisposable {
 public:
  // The held messages, in the order they came.
  virtual std::vector<Message> Messages() const = 0;
  virtual MessageCenterUpdatedEvent& UpdatedEvent() = 0;
  // `cbk` (may be empty) hears of a failure only, unless an operation says otherwise.
  virtual void UpdateMessages(Base::ErrorDelegate cbk) = 0;
  virtual void SendMessage(const Message& message, Base::ErrorDelegate cbk) = 0;
  virtual void ReadMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) = 0;
  virtual void DeleteMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) = 0;
};

}  // namespace Lanternfold::ServerSync
