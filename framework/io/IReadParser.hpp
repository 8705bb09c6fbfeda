#pragma once
#include "framework/io/IReader.hpp"

namespace Lanternfold::IO {

// Reads a value of T. Objects are T = std::shared_ptr<Class>.
template <class T>
class IReadParser {
 public:
  virtual ~IReadParser() = default;
  [[nodiscard]] virtual T Parse(IReader& reader) = 0;
};

}  // namespace Lanternfold::IO
