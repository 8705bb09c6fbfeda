#pragma once
#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/io/INetworkShareable.hpp"
#include "framework/io/IReader.hpp"

namespace Lanternfold::IO {

// Counted and complete reads. Counts come from the data, so no read reserves more than the
// reader says is left; a count larger than the data fails when the data runs out.
namespace IReaderExtensions {

// Room to reserve for `count` elements: never more than the reader has left, and a bounded
// amount when it cannot tell.
size_t ReserveFor(const IReader& reader, int64_t count);
// The count that starts a counted collection; a negative count fails (OverflowError).
int32_t ReadCount(IReader& reader);

std::vector<uint8_t> ReadByteArray(IReader& reader);
std::vector<uint8_t> ReadCompleteByteArray(IReader& reader);
std::vector<int32_t> ReadInt32Array(IReader& reader);
std::vector<int32_t> ReadInt32List(IReader& reader);
std::vector<std::string> ReadStringArray(IReader& reader);
std::vector<std::string> ReadStringList(IReader& reader);

template <class F, class T = std::invoke_result_t<F&, IReader&>>
std::vector<T> ReadList(IReader& reader, F&& readDelegate) {
  int32_t count = ReadCount(reader);
  std::vector<T> list;
  list.reserve(ReserveFor(reader, count));
  for (int32_t i = 0; i < count; ++i) list.push_back(readDelegate(reader));
  return list;
}

template <class F, class T = std::invoke_result_t<F&, IReader&>>
std::vector<T> ReadArray(IReader& reader, F&& readDelegate) {
  return ReadList(reader, std::forward<F>(readDelegate));
}

// Elements that read themselves: a new T for each, then its Deserialize.
template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T> std::vector<T> ReadList(
    IReader& reader) {
  return ReadList(reader, [](IReader& r) {
    T item{};
    item.Deserialize(r);
    return item;
  });
}

template <class T>
requires std::derived_from<T, INetworkShareable> && std::default_initializable<T> std::vector<T> ReadArray(
    IReader& reader) {
  return ReadList<T>(reader);
}

// Elements until the reader is Finished: whatever follows, up to the end of the data.
template <class F, class T = std::invoke_result_t<F&, IReader&>>
std::vector<T> ReadCompleteList(IReader& reader, F&& readDelegate) {
  std::vector<T> list;
  while (!reader.Finished()) list.push_back(readDelegate(reader));
  return list;
}

template <class F, class T = std::invoke_result_t<F&, IReader&>>
std::vector<T> ReadCompleteArray(IReader& reader, F&& readDelegate) {
  return ReadCompleteList(reader, std::forward<F>(readDelegate));
}

}  // namespace IReaderExtensions
}  // namespace Lanternfold::IO
