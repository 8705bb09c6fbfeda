#pragma once
#include <cstdint>
#include <string>

#include "framework/connection/INetworkMessageReceiver.hpp"
#include "framework/connection/INetworkMessageSender.hpp"
#include "framework/connection/INetworkServerDelegate.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Network {

// The server end of a transport; delegates and receivers are not owned, as for INetworkClient.
class INetworkServer : public INetworkMessageSender, public Engyn::IDisposable {
 public:
  virtual bool Running() const = 0;
  virtual std::string Id() const = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Reports `err` to the delegates, then stops.
  virtual void Fail(const Base::Error& err) = 0;
  virtual void AddDelegate(INetworkServerDelegate* dlg) = 0;
  virtual void RemoveDelegate(INetworkServerDelegate* dlg) = 0;
  virtual void RegisterReceiver(INetworkMessageReceiver* receiver) = 0;
  // The server's clock in milliseconds; it wraps, so only differences modulo 2^32 mean anything.
  virtual int32_t GetTimestamp() = 0;
  virtual bool LatencySupported() const = 0;
};

}  // namespace Lanternfold::Network
