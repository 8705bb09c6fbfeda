#pragma once
#include <memory>

#include "framework/connection/INetworkMessage.hpp"
#include "framework/connection/NetworkMessageData.hpp"
#include "framework/io/IReader.hpp"

namespace Lanternfold::Network {

// A message of the in-process transport, read back where it arrives.
class ILocalNetworkMessage : public INetworkMessage {
 public:
  // A new reader at the start of the body; sets Data().MessageLength to the body's length.
  virtual std::unique_ptr<IO::IReader> Receive() = 0;
  virtual const NetworkMessageData& Data() const = 0;
};

}  // namespace Lanternfold::Network
