#pragma once
#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Writes a value of T. Objects are T = std::shared_ptr<Class>.
template <class T>
class IWriteSerializer {
 public:
  virtual ~IWriteSerializer() = default;
  virtual void Serialize(const T& newObj, IWriter& writer) = 0;
};

}  // namespace Lanternfold::IO
