/*
 * Passes calls straight to the inner reader instead of back through its own virtual methods, so an
 * override in a subclass changes that one method alone: overriding ReadByte leaves ReadBytes and
 * ReadShortFloat going to the inner reader as before.
 */
#pragma once
#include <memory>

#include "framework/io/IReader.hpp"

namespace Lanternfold::IO {

// Forwards every read to an inner reader; a base for readers that change a few of them.
class ReaderWrapper : public IReader {
 public:
  explicit ReaderWrapper(std::shared_ptr<IReader> reader) : _reader(std::move(reader)) {}

  bool ReadBoolean() override { return _reader->ReadBoolean(); }
  uint8_t ReadByte() override { return _reader->ReadByte(); }
  std::vector<uint8_t> ReadBytes(int count) override { return _reader->ReadBytes(count); }
  double ReadDouble() override { return _reader->ReadDouble(); }
  int16_t ReadInt16() override { return _reader->ReadInt16(); }
  int32_t ReadInt32() override { return _reader->ReadInt32(); }
  int64_t ReadInt64() override { return _reader->ReadInt64(); }
  float ReadSingle() override { return _reader->ReadSingle(); }
  std::string ReadString() override { return _reader->ReadString(); }
  uint16_t ReadUInt16() override { return _reader->ReadUInt16(); }
  uint32_t ReadUInt32() override { return _reader->ReadUInt32(); }
  uint64_t ReadUInt64() override { return _reader->ReadUInt64(); }
  float ReadShortFloat() override { return _reader->ReadShortFloat(); }
  bool Finished() const override { return _reader->Finished(); }
  int64_t Remaining() const override { return _reader->Remaining(); }

 protected:
  // May be shared with other holders, whose reads then move the position seen here too. It must
  // not be null: the forwarding methods dereference it unchecked.
  std::shared_ptr<IReader> _reader;
};

}  // namespace Lanternfold::IO
