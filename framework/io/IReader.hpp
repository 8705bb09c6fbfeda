#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Lanternfold::IO {

// Reads values one after another from some medium.
class IReader {
 public:
  virtual ~IReader() = default;

  virtual bool ReadBoolean() = 0;
  virtual uint8_t ReadByte() = 0;
  virtual std::vector<uint8_t> ReadBytes(int count) = 0;
  virtual double ReadDouble() = 0;
  virtual int16_t ReadInt16() = 0;
  virtual int32_t ReadInt32() = 0;
  virtual int64_t ReadInt64() = 0;
  virtual float ReadSingle() = 0;
  virtual std::string ReadString() = 0;
  virtual uint16_t ReadUInt16() = 0;
  virtual uint32_t ReadUInt32() = 0;
  virtual uint64_t ReadUInt64() = 0;
  virtual float ReadShortFloat() = 0;
  // True when no data is left.
  virtual bool Finished() const = 0;

  // Units (bytes, elements) known to be left, or -1 when the reader cannot tell. Counted reads
  // reserve no more than this, so a corrupt count cannot allocate more than the data could hold.
  virtual int64_t Remaining() const { return -1; }
};

}  // namespace Lanternfold::IO
