/*
 * Hands a socket's events over to the thread that runs Update. The Notify calls wrap each event
 * and append it to a queue under a lock; Update takes the events out one at a time and calls the
 * subscribers with the lock released. Only the queue and its flags are shared between threads,
 * while the subscriber lists have no lock and belong to the main thread.
 */
#include "framework/connection/WebSocketsEventDispatcher.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/connection/WebSocketsText.hpp"

namespace Lanternfold::WebSockets {

// The scheduler gets a forwarder that points back here instead of this object itself, so its
// shared ownership does not keep the dispatcher alive.
WebSocketsEventDispatcher::WebSocketsEventDispatcher(std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _scheduler(std::move(scheduler)), _registration(std::make_shared<Utils::UpdateableForwarder>(this)) {
  if (_scheduler) _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
}

WebSocketsEventDispatcher::~WebSocketsEventDispatcher() {
  Dispose();
  // The scheduler may still hold the forwarder, so its pointer to this object has to be cut before
  // the object goes.
  _registration->Detach();
}

void WebSocketsEventDispatcher::Enqueue(EventData event) {
  std::lock_guard lock(_mutex);
  if (_disposed) return;
  // A full queue refuses the newest event and keeps the older ones. Only the flag is set here,
  // because the handler must run on the main thread.
  if (_pending.size() >= MaxPending) {
    _overflowed = true;
    return;
  }
  _pending.push_back(std::move(event));
}

void WebSocketsEventDispatcher::NotifyConnected() {
  Enqueue(EventData(EventType::Open));
}
void WebSocketsEventDispatcher::NotifyDisconnected() {
  Enqueue(EventData(EventType::Close));
}
void WebSocketsEventDispatcher::NotifyMessage(std::string text) {
  Enqueue(EventData(std::move(text)));
}
void WebSocketsEventDispatcher::NotifyError(std::string text) {
  Enqueue(EventData(Base::Error(0, std::move(text))));
}

std::size_t WebSocketsEventDispatcher::PendingCount() const {
  std::lock_guard lock(_mutex);
  return _pending.size();
}

void WebSocketsEventDispatcher::Update() {
  if (TakeOverflow()) {
    Base::Log::e("WebSocket",
                 "more than " + std::to_string(MaxPending) + " events waiting: connection dropped");
    if (_onOverflow) _onOverflow();
  }
  // Counted once, so an event that a subscriber causes waits for the next Update and a chain of
  // answers cannot hold up the frame.
  std::size_t n = PendingCount();
  for (std::size_t i = 0; i < n; ++i) {
    std::optional<EventData> event;
    {
      std::lock_guard lock(_mutex);
      // A subscriber may have called Dispose, which empties the queue before n events are out.
      if (_pending.empty()) return;
      event = std::move(_pending.front());
      _pending.pop_front();
    }
    // Raised outside the lock: a subscriber may call back into the client.
    switch (event->Type) {
      case EventType::Open:
        DispatchClientConnected();
        break;
      case EventType::Close:
        DispatchClientDisconnected();
        break;
      case EventType::Message:
        DispatchMessageReceived(*event->Message);
        break;
      case EventType::Error:
        DispatchNetworkError(*event->Error);
        break;
    }
  }
}

void WebSocketsEventDispatcher::Dispose() {
  if (_scheduler) _scheduler->Remove(_registration.get());
  std::lock_guard lock(_mutex);
  _disposed = true;
  _pending.clear();
}

// Loops over a copy: a subscriber may add or remove delegates during the call without invalidating
// the iteration.
void WebSocketsEventDispatcher::DispatchClientConnected() {
  for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientConnected();
}

void WebSocketsEventDispatcher::DispatchClientDisconnected() {
  for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnClientDisconnected();
}

void WebSocketsEventDispatcher::DispatchMessageReceived(const std::string& text) {
  const Network::NetworkMessageData data;
  for (Network::INetworkMessageReceiver* receiver : std::vector(_receivers)) {
    // Each receiver gets a fresh reader, since reading marks a reader as finished.
    WebSocketsTextReader reader(text);
    receiver->OnMessageReceived(data, reader);
  }
  for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(data);
}

void WebSocketsEventDispatcher::DispatchNetworkError(const Base::Error& err) {
  for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnNetworkError(err);
}

void WebSocketsEventDispatcher::AddDelegate(Network::INetworkClientDelegate* dlg) {
  if (dlg) _delegates.push_back(dlg);
}

void WebSocketsEventDispatcher::RemoveDelegate(Network::INetworkClientDelegate* dlg) {
  // The search runs from the back to find the latest entry; next(it).base() turns the reverse
  // iterator into the forward one for the same element, which erase needs.
  auto it = std::find(_delegates.rbegin(), _delegates.rend(), dlg);
  if (it != _delegates.rend()) _delegates.erase(std::next(it).base());
}

void WebSocketsEventDispatcher::AddReceiver(Network::INetworkMessageReceiver* receiver) {
  if (receiver) _receivers.push_back(receiver);
}

}  // namespace Lanternfold::WebSockets
