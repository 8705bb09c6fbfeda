#pragma once
#include <vector>

#include "framework/io/Bitset.hpp"
#include "framework/io/IDiffReadParser.hpp"
#include "framework/io/IDiffWriteSerializer.hpp"
#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/IWriterExtensions.hpp"

namespace Lanternfold::IO {

namespace ReadParserExtensions {
// A count, then that many parsed values.
template <class T>
std::vector<T> ReadList(IReadParser<T>& parser, IReader& reader) {
  return IReaderExtensions::ReadList(reader, [&](IReader& r) { return parser.Parse(r); });
}
template <class T>
std::vector<T> ReadArray(IReadParser<T>& parser, IReader& reader) {
  return ReadList(parser, reader);
}
// Parsed values until the reader is Finished.
template <class T>
std::vector<T> ReadCompleteList(IReadParser<T>& parser, IReader& reader) {
  return IReaderExtensions::ReadCompleteList(reader, [&](IReader& r) { return parser.Parse(r); });
}
template <class T>
std::vector<T> ReadCompleteArray(IReadParser<T>& parser, IReader& reader) {
  return ReadCompleteList(parser, reader);
}
}  // namespace ReadParserExtensions

namespace WriteSerializerExtensions {
template <class T>
void SerializeList(IWriteSerializer<T>& serializer, const std::vector<T>& list, IWriter& writer) {
  IWriterExtensions::WriteList(writer, list,
                               [&](const T& item, IWriter& w) { serializer.Serialize(item, w); });
}
template <class T>
void SerializeArray(IWriteSerializer<T>& serializer, const std::vector<T>& array, IWriter& writer) {
  SerializeList(serializer, array, writer);
}
}  // namespace WriteSerializerExtensions

namespace DiffReadParserExtensions {
// Reads the change flags the old object's delta carries, then the delta.
template <class T>
T Parse(IDiffReadParser<T>& parser, const T& oldObj, IReader& reader) {
  Bitset dirty;
  dirty.Read(reader, parser.GetDirtyBitsSize(oldObj));
  return parser.Parse(oldObj, reader, &dirty);
}
}  // namespace DiffReadParserExtensions

namespace DiffWriteSerializerExtensions {
// Compares, rewinds the flags, writes them, then the changed parts. The flags are appended to
// whatever the set already holds.
template <class T>
void Serialize(IDiffWriteSerializer<T>& serializer, const T& newObj, const T& oldObj, IWriter& writer,
               Bitset& dirty) {
  serializer.Compare(newObj, oldObj, dirty);
  dirty.Reset();
  dirty.Write(writer);
  serializer.Serialize(newObj, oldObj, writer, &dirty);
}
template <class T>
void Serialize(IDiffWriteSerializer<T>& serializer, const T& newObj, const T& oldObj, IWriter& writer,
               float epsilon) {
  Bitset dirty(epsilon);
  Serialize(serializer, newObj, oldObj, writer, dirty);
}
}  // namespace DiffWriteSerializerExtensions

}  // namespace Lanternfold::IO
