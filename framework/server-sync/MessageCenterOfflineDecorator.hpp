#pragma once
#include <memory>

#include "framework/network/ISessionWatcher.hpp"
#include "framework/server-sync/IMessageCenter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {

// Refuses every operation during an offline session; the inner center is then not called.
class MessageCenterOfflineDecorator : public Engyn::Object, public IMessageCenter {
 public:
  static constexpr const char* OfflineText = "Message Center disabled in Offline sessions";

  explicit MessageCenterOfflineDecorator(std::shared_ptr<IMessageCenter> inner) : _inner(std::move(inner)) {}

  // Without a watcher the session counts as online.
  std::shared_ptr<Connectivity::ISessionWatcher> SessionWatcher;

  std::vector<Message> Messages() const override { return _inner->Messages(); }
  MessageCenterUpdatedEvent& UpdatedEvent() override { return _inner->UpdatedEvent(); }
  void UpdateMessages(Base::ErrorDelegate cbk) override;
  void SendMessage(const Message& message, Base::ErrorDelegate cbk) override;
  void ReadMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) override;
  void DeleteMessages(const std::vector<Message>& messages, Base::ErrorDelegate cbk) override;
  void Dispose() override { _inner->Dispose(); }

  const std::shared_ptr<IMessageCenter>& Inner() const { return _inner; }

 private:
  // True when the operation may go on; otherwise `cbk` has been told.
  bool Online(const Base::ErrorDelegate& cbk) const;

  std::shared_ptr<IMessageCenter> _inner;
};

}  // namespace Lanternfold::ServerSync
