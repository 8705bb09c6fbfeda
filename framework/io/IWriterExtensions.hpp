#pragma once
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/io/INetworkShareable.hpp"
#include "framework/io/IWriter.hpp"

namespace Lanternfold::IO {

// Counted writes: the element count as Write(int32_t), then each element in order.
namespace IWriterExtensions {

// The element writer of the generic writes: the element first, the writer second.
template <class T>
using WriteDelegate = std::function<void(const T&, IWriter&)>;

// A count as the format holds it; fails for collections past the 32-bit range.
void WriteCount(IWriter& writer, size_t count);

void WriteByteArray(IWriter& writer, std::span<const uint8_t> array);
// The first `length` bytes of a larger buffer.
void WriteByteArray(IWriter& writer, std::span<const uint8_t> array, int length);
void WriteInt32Array(IWriter& writer, std::span<const int32_t> array);
inline void WriteInt32List(IWriter& writer, std::span<const int32_t> list) {
  WriteInt32Array(writer, list);
}
void WriteStringArray(IWriter& writer, std::span<const std::string> array);
inline void WriteStringList(IWriter& writer, std::span<const std::string> list) {
  WriteStringArray(writer, list);
}

template <class T, class F>
void WriteList(IWriter& writer, const std::vector<T>& list, F&& writeDelegate) {
  WriteCount(writer, list.size());
  for (const T& item : list) writeDelegate(item, writer);
}

template <class T, class F>
void WriteArray(IWriter& writer, const std::vector<T>& array, F&& writeDelegate) {
  WriteList(writer, array, std::forward<F>(writeDelegate));
}

// Elements that write themselves.
template <class T>
requires std::derived_from<T, INetworkShareable>
void WriteList(IWriter& writer, const std::vector<T>& list) {
  WriteList(writer, list, [](const T& item, IWriter& w) { item.Serialize(w); });
}

template <class T>
requires std::derived_from<T, INetworkShareable>
void WriteArray(IWriter& writer, const std::vector<T>& array) {
  WriteList(writer, array);
}

}  // namespace IWriterExtensions
}  // namespace Lanternfold::IO
