#pragma once
#include "framework/server-sync/IMessageCenter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// The inbox of builds without one: no messages, and no callback is ever called.
class EmptyMessageCenter : public Engyn::Object, public IMessageCenter {
 public:
  std::vector<Message> Messages() const override { return {}; }
  MessageCenterUpdatedEvent& UpdatedEvent() override { return _updated; }
  void UpdateMessages(Base::ErrorDelegate) override {}
  void SendMessage(const Message&, Base::ErrorDelegate) override {}
  void ReadMessages(const std::vector<Message>&, Base::ErrorDelegate) override {}
  void DeleteMessages(const std::vector<Message>&, Base::ErrorDelegate) override {}
  void Dispose() override {}

 private:
  MessageCenterUpdatedEvent _updated;
};

}  // namespace Lanternfold::ServerSync
