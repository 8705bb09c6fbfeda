#pragma once
#include "framework/io/Bitset.hpp"
#include "framework/io/IWriteSerializer.hpp"

namespace Lanternfold::IO {

// Writes only what changed between an old and a new state, flagged in a Bitset.
template <class T>
class IDiffWriteSerializer : public IWriteSerializer<T> {
 public:
  using IWriteSerializer<T>::Serialize;
  // Appends one change flag per compared part.
  virtual void Compare(const T& newObj, const T& oldObj, Bitset& dirty) = 0;
  // Writes the parts whose flag is set, taking the flags in Compare's order. Without a set
  // (null) every part is written.
  virtual void Serialize(const T& newObj, const T& oldObj, IWriter& writer, Bitset* dirty) = 0;
};

}  // namespace Lanternfold::IO
