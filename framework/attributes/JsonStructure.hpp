#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

// A first pass over a whole JSON text that finds, 64 bytes at a time, where each token starts: the
// structural bytes ({ } [ ] : ,) and opening quotes outside strings, and the first byte of every other
// run outside strings (numbers, literals, stray bytes). The tree builder then walks these positions,
// so the next token's place is known without waiting for the scan of the one before.
namespace Lanternfold::Attributes::Detail {

// The kernels, from the plain one (the reference, always there) up.
enum class JsonSimdLevel : uint8_t { kScalar, kAvx2, kAvx512 };

// The best level this CPU runs, found once.
JsonSimdLevel BestJsonSimdLevel();
// The level the reader uses: the best one, unless a test chose another.
JsonSimdLevel ActiveJsonSimdLevel();
// Chooses the level the reader uses (clamped to what the CPU runs); for tests and fuzzing.
void ChooseJsonSimdLevel(JsonSimdLevel level);
// Back to the best level.
void ResetJsonSimdLevel();

// The smallest text the reader runs the first pass on: below it, skipping white space as it goes is
// faster. Tests and fuzzing lower it to 0, or raise it past every text to read without the pass.
size_t JsonStructureMin();
void ChooseJsonStructureMin(size_t bytes);
void ResetJsonStructureMin();

// The positions, kept by their owner from one document to the next.
struct JsonStructure {
  std::unique_ptr<uint32_t[]> positions;
  size_t capacity = 0;
  size_t count = 0;  // positions found, not counting the end marks after them
};

// The end marks after the positions: each is the text's length.
constexpr size_t kJsonStructureEndMarks = 4;

// Finds the token starts of [text, text + n) (n below 4 GB) as offsets from `text`, with
// kJsonStructureEndMarks end marks after them; false when the text ends inside a string (the caller
// reads such a text another way, to tell its error).
bool FindJsonStructure(const char* text, size_t n, JsonStructure& out, JsonSimdLevel level);

}  // namespace Lanternfold::Attributes::Detail
