// The binary reader over a memory stream. Input: a count of reads, their kinds, then the data.
// Only the documented failures escape: the end of the data, malformed lengths and negative counts.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/io/IReaderExtensions.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::IO;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t reads = std::min<size_t>(data[0] % 16, size - 1);
  const uint8_t* kinds = data + 1;
  std::vector<uint8_t> bytes(data + 1 + reads, data + size);
  SystemBinaryReader reader(std::make_shared<MemoryStream>(std::move(bytes), false));
  try {
    for (size_t i = 0; i < reads; ++i) {
      switch (kinds[i] % 20) {
        case 0:
          reader.ReadBoolean();
          break;
        case 1:
          reader.ReadByte();
          break;
        case 2:
          reader.ReadBytes(kinds[i] / 20);
          break;
        case 3:
          reader.ReadDouble();
          break;
        case 4:
          reader.ReadInt16();
          break;
        case 5:
          reader.ReadInt32();
          break;
        case 6:
          reader.ReadInt64();
          break;
        case 7:
          reader.ReadSingle();
          break;
        case 8:
          reader.ReadString();
          break;
        case 9:
          reader.ReadUInt16();
          break;
        case 10:
          reader.ReadUInt32();
          break;
        case 11:
          reader.ReadUInt64();
          break;
        case 12:
          reader.ReadShortFloat();
          break;
        case 13:
          IReaderExtensions::ReadByteArray(reader);
          break;
        case 14:
          IReaderExtensions::ReadCompleteByteArray(reader);
          break;
        case 15:
          IReaderExtensions::ReadInt32Array(reader);
          break;
        case 16:
          IReaderExtensions::ReadInt32List(reader);
          break;
        case 17:
          IReaderExtensions::ReadStringArray(reader);
          break;
        case 18:
          IReaderExtensions::ReadStringList(reader);
          break;
        default:
          reader.Finished();
          break;
      }
    }
  } catch (const Engyn::IOError&) {        // past the end, a negative string length
  } catch (const Engyn::FormatError&) {    // a 7-bit length of too many bytes
  } catch (const Engyn::OverflowError&) {  // a negative count
  }
  return 0;
}
