#pragma once
#include "framework/io/IReader.hpp"
#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// An object that writes and reads itself; Deserialize reads exactly what Serialize wrote.
class INetworkShareable {
 public:
  virtual ~INetworkShareable() = default;
  virtual void Deserialize(IReader& reader) = 0;
  virtual void Serialize(IWriter& writer) const = 0;
};

}  // namespace Lanternfold::IO
