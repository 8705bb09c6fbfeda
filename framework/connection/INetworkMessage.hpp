#pragma once
#include "framework/io/IWriter.hpp"

namespace Lanternfold::Network {

// One outgoing message: its body is written through Writer(), then Send() is called once.
class INetworkMessage {
 public:
  virtual ~INetworkMessage() = default;
  virtual IO::IWriter& Writer() = 0;
  virtual void Send() = 0;
};

}  // namespace Lanternfold::Network
