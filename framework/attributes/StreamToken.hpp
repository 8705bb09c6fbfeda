/*
 * Names the kinds of token a reader can stand on, each with a fixed 32-bit number.
 */
#pragma once
#include <cstdint>

namespace Lanternfold::Attributes {

enum class StreamToken : int32_t {
  None = 0,
  ObjectStart = 1,
  PropertyName = 2,
  ObjectEnd = 3,
  ArrayStart = 4,
  ArrayEnd = 5,
  Int = 6,
  Long = 7,
  Double = 8,
  String = 9,
  Boolean = 10,
  Null = 11,
};

}  // namespace Lanternfold::Attributes
