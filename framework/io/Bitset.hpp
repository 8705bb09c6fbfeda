#pragma once
#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/io/IReader.hpp"
#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Up to 64 change flags in one word with a cursor: filled while comparing two states,
// written in as few bytes as hold the flags, read back and taken flag by flag.
class Bitset {
 public:
  static constexpr int MaxSize = 64;
  // The smallest positive float: with it any difference counts.
  static constexpr float DefaultEpsilon = std::numeric_limits<float>::denorm_min();

  explicit Bitset(float epsilon = DefaultEpsilon) : _epsilon(epsilon) {}

  float Epsilon() const { return _epsilon; }
  int Count() const { return _size; }
  bool Finished() const { return _position >= _size; }

  void Set(bool v);
  void SetDiff(float a, float b) { SetDiff(a, b, _epsilon); }
  // A NaN difference counts as no change.
  void SetDiff(float a, float b, float epsilon);
  void SetDiff(int a, int b) { Set(a != b); }
  void SetDiff(std::string_view a, std::string_view b) { Set(a != b); }

  bool Get();
  // Cursor and count to 0; the word keeps its bits.
  void Clear() { _position = _size = 0; }
  // Cursor to 0; count and flags stay.
  void Reset() { _position = 0; }

  // Reads `size` flags by the width rule; the cursor is not moved.
  void Read(IReader& reader, int size);
  // A negative size writes every flag held.
  void Write(IWriter& writer, int size = -1) const;

  // True without a set, so part-by-part code writes every part when no flags are given.
  static bool NullOrGet(Bitset* dirty) { return dirty == nullptr || dirty->Get(); }

 private:
  uint64_t _data = 0;
  int _position = 0;
  int _size = 0;
  float _epsilon;
};

}  // namespace Lanternfold::IO
