// The local back end's kept duels over any bytes: each step blocks, unblocks, adds or ends a
// match with ids and texts from the input; the file, opened again, reads back exactly what a
// plain model of those steps holds (block lists, each match's row, the last match number).
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace {

using Lanternfold::Network::Testing::AccountStore;
using Lanternfold::Network::Testing::DuelMatchRecord;

// The input read a step at a time: short of bytes, zeros.
struct Reader {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  bool Done() const { return at >= size; }
  // Past the end this returns 0 and leaves the position alone, so a step that starts on the last
  // byte still completes.
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  uint64_t Id() {
    // Small ids collide often; a high bit gives the ids past 63 bits.
    const uint8_t kind = Byte();
    // With the high bit set, the next eight bytes form the id, highest byte first; otherwise the
    // low three bits do, so 0x0D gives 5.
    if (kind & 0x80) {
      uint64_t value = 0;
      for (int i = 0; i < 8; ++i) value = value << 8 | Byte();
      return value;
    }
    return kind & 7;
  }
  // Ids past 63 bits turn negative here: eight 0xFF bytes give -1.
  int64_t Number() { return static_cast<int64_t>(Id()); }
  // Gives 0 to 11 bytes of any value, NUL and broken UTF-8 included. When the input runs out after
  // the length, the rest is NUL characters.
  std::string Text() {
    const size_t length = Byte() % 12;
    std::string out;
    for (size_t i = 0; i < length; ++i) out += static_cast<char>(Byte());
    return out;
  }
};

// Holds the path only; the directory is made anew for each input. The process id keeps parallel
// runs apart, and the error code keeps the destructor from throwing.
struct Folder {
  Folder()
      : path(std::filesystem::temp_directory_path() /
             ("mg_fuzz_duel_records_" + std::to_string(::getpid()))) {}
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// Compares field by field, so a field added to the record goes unchecked until it is added here
// too.
bool Same(const DuelMatchRecord& a, const DuelMatchRecord& b) {
  return a.id == b.id && a.table == b.table && a.seed == b.seed && a.users[0] == b.users[0] &&
         a.users[1] == b.users[1] && a.scores[0] == b.scores[0] && a.scores[1] == b.scores[1] &&
         a.started == b.started && a.ended == b.ended && a.winner == b.winner &&
         a.opponentLeft == b.opponentLeft && a.cancelled == b.cancelled;
}

}  // namespace

// Applies each step to the store and to three plain containers, then compares them through a
// second store on the same file. The folder is emptied first, since rows kept from an earlier
// input would contradict the empty model.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  std::error_code ignored;
  std::filesystem::remove_all(folder.path, ignored);
  std::filesystem::create_directories(folder.path);
  const auto file = folder.path / AccountStore::FileName;

  std::set<std::pair<uint64_t, uint64_t>> blocks;
  std::map<std::string, DuelMatchRecord> matches;
  std::set<int64_t> numbers;
  {
    // This scope ends before the file is opened again, so the second store cannot lean on the
    // first one's memory.
    AccountStore store(file);
    Reader in{data, size};
    for (int step = 0; step < 64 && !in.Done(); ++step) {
      const uint8_t op = in.Byte() % 4;
      if (op <= 1) {
        const uint64_t user = in.Id(), other = in.Id();
        store.SetBlocked(user, other, op == 0);
        if (op == 0)
          blocks.insert({user, other});
        else
          blocks.erase({user, other});
      } else if (op == 2) {
        const int64_t number = in.Number();
        DuelMatchRecord match;
        match.id = in.Text();
        match.table = in.Text();
        match.seed = in.Number();
        match.users[0] = in.Id();
        match.users[1] = in.Id();
        match.started = in.Number();
        // A taken number or id is refused whole: the file keeps the first.
        const bool fresh = !numbers.count(number) && !matches.count(match.id);
        // The model changes only after AddMatch returns, so a refused match leaves no trace in it.
        // Exceptions other than runtime_error escape and end the run.
        try {
          store.AddMatch(number, match);
          FuzzCheck(fresh, "a repeated match number or id was taken");
          numbers.insert(number);
          matches[match.id] = match;
        } catch (const std::runtime_error&) {
          FuzzCheck(!fresh, "a new match was refused");
        }
      } else {
        DuelMatchRecord end;
        end.id = in.Text();
        end.scores[0] = in.Number();
        end.scores[1] = in.Number();
        end.ended = in.Number();
        end.winner = in.Id();
        const uint8_t flags = in.Byte();
        end.opponentLeft = flags & 1;
        end.cancelled = flags & 2;
        const auto kept = matches.find(end.id);
        FuzzCheck(store.EndMatch(end) == (kept != matches.end()), "an end found the wrong match");
        // An end carries only the result, so the model fills in the fields set when the match was
        // added. Ending the same match again replaces the earlier result.
        if (kept != matches.end()) {
          end.table = kept->second.table;
          end.seed = kept->second.seed;
          end.users[0] = kept->second.users[0];
          end.users[1] = kept->second.users[1];
          end.started = kept->second.started;
          kept->second = end;
        }
      }
    }
  }
  AccountStore store(file);
  const auto read = store.Blocks();
  // The set alone would hide a pair returned twice, so the sizes are compared as well.
  FuzzCheck(std::set<std::pair<uint64_t, uint64_t>>(read.begin(), read.end()) == blocks &&
                read.size() == blocks.size(),
            "the block lists read back are not the ones written");
  for (const auto& [id, match] : matches) {
    const auto back = store.FindMatch(id);
    FuzzCheck(back && Same(*back, match), "a match reads back other than written");
  }
  // The set is ordered, so its last element is the highest. Zero stands only for no matches: a
  // lone match numbered -5 must give -5.
  FuzzCheck(store.LastMatchNumber() == (numbers.empty() ? 0 : *numbers.rbegin()),
            "the last match number is not the highest written");
  return 0;
}
