// The bytes of a word-value asset. They may fail only as malformed (SerializationError); what is
// read must fit in the bytes, and writing it back reads back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/FuzzCheck.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "platform/engyn/core/Exceptions.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<int64_t> values;
  try {
    values = WordValuesAsset::Read(std::span(data, size));
  } catch (const Engyn::SerializationError&) {
    return 0;
  }
  FuzzCheck(values.size() * 8 <= size, "more values than bytes");
  FuzzCheck(WordValuesAsset::Read(WordValuesAsset::Write(values)) == values, "the values do not round trip");
  FuzzCheck(WordValuesAsset::ReadSet(std::span(data, size)).size() <= values.size(),
            "the set holds more values");
  return 0;
}
