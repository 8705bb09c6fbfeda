#pragma once
#include <cstdint>

#include "framework/connection/INetworkClientDelegate.hpp"
#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/connection/INetworkMessageSender.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Network {

// The client end of a transport. Delegates and receivers are not owned: each stays alive while
// registered (or removes itself). Events reach the delegates in the order they were added, on the
// main thread.
class INetworkClient : public INetworkMessageSender, public Engyn::IDisposable {
 public:
  virtual bool Connected() const = 0;
  virtual void Connect() = 0;
  virtual void Disconnect() = 0;
  virtual void AddDelegate(INetworkClientDelegate* dlg) = 0;
  virtual void RemoveDelegate(INetworkClientDelegate* dlg) = 0;
  virtual void RegisterReceiver(INetworkMessageReceiver* receiver) = 0;
  // Milliseconds a message stamped with the other side's GetTimestamp() has been under way.
  virtual int32_t GetDelay(int32_t networkTimestamp) = 0;
  virtual bool LatencySupported() const = 0;
  // The last round trip in milliseconds, -1 when not measured.
  virtual int32_t Latency() const = 0;
};

}  // namespace Lanternfold::Network
