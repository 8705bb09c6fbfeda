#pragma once
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/connection/INetworkClientDelegate.hpp"
#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::WebSockets {

enum class EventType { Open = 0, Close = 1, Message = 2, Error = 3 };

struct EventData {
  EventType Type = EventType::Open;
  std::optional<std::string> Message;
  std::optional<Base::Error> Error;

  explicit EventData(EventType type) : Type(type) {}
  explicit EventData(std::string message) : Type(EventType::Message), Message(std::move(message)) {}
  explicit EventData(Base::Error error) : Type(EventType::Error), Error(std::move(error)) {}
};

// Carries a socket's events from its own thread to the main thread: the Notify calls only queue,
// and Update raises, once per frame, the events queued before it began.
class WebSocketsEventDispatcher final : public Utils::IUpdateable, public Engyn::IDisposable {
 public:
  // Beyond it the connection is dropped: a main thread that stopped updating must not let a
  // server fill the memory.
  static constexpr std::size_t MaxPending = 10000;

  // Registers with `scheduler` at once (may be none: then Update runs only when called).
  explicit WebSocketsEventDispatcher(std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~WebSocketsEventDispatcher() override;
  WebSocketsEventDispatcher(const WebSocketsEventDispatcher&) = delete;
  WebSocketsEventDispatcher& operator=(const WebSocketsEventDispatcher&) = delete;

  // Any thread.
  void NotifyConnected();
  void NotifyDisconnected();
  void NotifyMessage(std::string text);
  void NotifyError(std::string text);
  // Set when the queue overflowed since the last TakeOverflow.
  bool TakeOverflow() { return _overflowed.exchange(false); }

  // Main thread.
  void Update() override;
  void Dispose() override;
  void DispatchClientConnected();
  void DispatchClientDisconnected();
  void DispatchMessageReceived(const std::string& text);
  void DispatchNetworkError(const Base::Error& err);

  // The subscriptions: delegates get the connection events and the messages' metadata, receivers
  // the messages (before the delegates). Adding twice subscribes twice; removing drops the latest.
  void AddDelegate(Network::INetworkClientDelegate* dlg);
  void RemoveDelegate(Network::INetworkClientDelegate* dlg);
  void AddReceiver(Network::INetworkMessageReceiver* receiver);
  // What the client does on an overflow, on the main thread.
  void SetOverflowHandler(std::function<void()> handler) { _onOverflow = std::move(handler); }

  std::size_t PendingCount() const;

 private:
  void Enqueue(EventData event);

  mutable std::mutex _mutex;
  std::deque<EventData> _pending;
  bool _disposed = false;
  std::atomic<bool> _overflowed{false};
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  std::vector<Network::INetworkClientDelegate*> _delegates;
  std::vector<Network::INetworkMessageReceiver*> _receivers;
  std::function<void()> _onOverflow;
};

}  // namespace Lanternfold::WebSockets
