/*
 * Times the binary writer and reader over memory streams, on 100,000 records of an int, a float
 * and a short string. The write benchmark runs WriteRecords in its loop, while the read benchmark
 * runs it once to prepare its bytes and then times the decoding alone. The read loop must take the
 * fields in the order WriteRecords puts them down.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryReader.hpp"
#include "framework/io/SystemBinaryWriter.hpp"

namespace {

using namespace Lanternfold::IO;

// Counts records, not fields: with three fields each, a pass processes 300,000 items.
constexpr int Values = 100000;

// A mixed record per step: an int, a float, a short string (the typical message layout).
void WriteRecords(IWriter& w) {
  for (int i = 0; i < Values; ++i) {
    w.Write(int32_t{i});
    w.Write(static_cast<float>(i) * 0.5f);
    w.Write("word");
  }
}

void BM_WriteMixed(benchmark::State& state) {
  for (auto _ : state) {
    // A new stream per pass, so records do not pile up; creating it is part of the timed work.
    auto stream = std::make_shared<MemoryStream>(size_t{1} << 20);
    SystemBinaryWriter writer(stream);
    WriteRecords(writer);
    benchmark::DoNotOptimize(stream->Length());
  }
  state.SetItemsProcessed(state.iterations() * Values * 3);
}
BENCHMARK(BM_WriteMixed);

void BM_ReadMixed(benchmark::State& state) {
  auto source = std::make_shared<MemoryStream>();
  SystemBinaryWriter writer(source);
  WriteRecords(writer);
  std::vector<uint8_t> bytes = source->ToArray();
  for (auto _ : state) {
    SystemBinaryReader reader(std::make_shared<MemoryStream>(bytes, false));
    // Summing uses every value read, so no read can be optimised away. The ints alone add up to
    // 4,999,950,000, too much for 32 bits.
    int64_t sum = 0;
    for (int i = 0; i < Values; ++i) {
      sum += reader.ReadInt32();
      sum += static_cast<int64_t>(reader.ReadSingle());
      sum += static_cast<int64_t>(reader.ReadString().size());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * Values * 3);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadMixed);

}  // namespace
