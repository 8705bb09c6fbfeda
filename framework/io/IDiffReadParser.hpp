#pragma once
#include "framework/io/Bitset.hpp"
#include "framework/io/IReadParser.hpp"

namespace Lanternfold::IO {

// Reads the new state of a value from its old state and a delta.
template <class T>
class IDiffReadParser : public IReadParser<T> {
 public:
  using IReadParser<T>::Parse;
  // Parts whose flag is clear come from oldObj. Without a set (null) every part is in the data.
  virtual T Parse(const T& oldObj, IReader& reader, Bitset* dirty) = 0;
  // The number of change flags that a delta of obj carries.
  virtual int GetDirtyBitsSize(const T& obj) = 0;
};

}  // namespace Lanternfold::IO
