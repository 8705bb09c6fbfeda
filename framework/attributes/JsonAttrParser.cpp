#include "framework/attributes/JsonAttrParser.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonScanner.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

using Detail::AttrAccess;
using Detail::AttrSlot;

// Where closed leaves are laid out: room in the document's arena, so each leaf stays where it was
// first written and its container's block only points at it. Positions only grow; a leaf and all it
// refers to lie together in one chunk: when a new leaf's nested leaves and its own room do not fit
// the current chunk, they are copied into a new one. Every chunk that holds a leaf's position holds
// the whole leaf (a copy starts where an open container started, so it never cuts a closed leaf), and
// a leaf is not changed once written, so a lookup may take any of them.
class LeafStage {
 public:
  struct Chunk {
    char* base;
    uint64_t from;  // positions [from, to) are at base
    uint64_t to;
    uint64_t capacity;
  };
  LeafStage(std::vector<Chunk>& chunks, Detail::AttrArena& arena) : _chunks(chunks), _arena(arena) {
    _chunks.clear();
  }

  uint64_t End() const { return _end; }
  // The address of a staged position.
  char* At(uint64_t position) const {
    if (position >= _from && position < _end) return _base + (position - _from);
    // The chunk of the last lookup: a container settles its leaves in order, mostly from one chunk.
    if (position - _foundFrom < _foundSize) return _foundBase + (position - _foundFrom);
    return Find(position);
  }
  // Whether positions [from, End()) lie together in the current chunk with `more` bytes of room after
  // them.
  bool Fits(uint64_t from, size_t more) const { return _base && from >= _from && _limit - _end >= more; }
  // Copies positions [from, End()) into a new chunk with `more` bytes of room after them.
  [[gnu::noinline]] void Move(uint64_t from, size_t more) {
    Sync();
    // Chunks double from a small first one, so a small document takes little room.
    const uint64_t bytes = _end - from;
    _next = std::min<uint64_t>(std::max<uint64_t>(_next * 2, 256), kChunkMax);
    const uint64_t capacity = std::max<uint64_t>(_next, bytes + more);
    char* base = static_cast<char*>(_arena.Allocate(capacity));
    // The newest copy of each position: a chunk's later part may have been copied on already.
    for (uint64_t v = from; v < _end;) {
      size_t k = _chunks.size();
      while (k-- > 0 && !(v >= _chunks[k].from && v < _chunks[k].to)) {
      }
      uint64_t stop = _chunks[k].to;
      for (size_t later = k + 1; later < _chunks.size(); ++later)
        if (_chunks[later].from > v) stop = std::min(stop, _chunks[later].from);
      std::memcpy(base + (v - from), _chunks[k].base + (v - _chunks[k].from), stop - v);
      v = stop;
    }
    _chunks.push_back({base, from, _end, capacity});
    _base = base;
    _from = from;
    _limit = from + capacity;
  }
  // The address of a position just taken, which lies in the current chunk.
  [[gnu::always_inline]] char* Current(uint64_t position) const { return _base + (position - _from); }
  // Takes n bytes of the room; their position.
  uint64_t Take(size_t n) {
    const uint64_t at = _end;
    _end += n;
    return at;
  }

 private:
  // The current chunk is kept in the fields below as it grows; its entry is brought up to date when
  // the others are looked at.
  void Sync() const {
    if (!_chunks.empty()) _chunks.back().to = _end;
  }
  [[gnu::noinline]] char* Find(uint64_t position) const {
    Sync();
    // A container settles its leaves in order: the chunk of the last lookup, or the next, mostly.
    for (size_t i : {_hint, _hint + 1}) {
      if (i >= _chunks.size()) continue;
      const Chunk& c = _chunks[i];
      if (position >= c.from && position < c.to) return Found(i, position);
    }
    for (size_t i = _chunks.size(); i-- > 0;) {
      const Chunk& c = _chunks[i];
      if (position >= c.from && position < c.to) return Found(i, position);
    }
    return nullptr;
  }
  char* Found(size_t i, uint64_t position) const {
    const Chunk& c = _chunks[i];
    _hint = i;
    // An older chunk's range no longer changes; the current one's is checked first in At.
    _foundBase = c.base;
    _foundFrom = c.from;
    _foundSize = c.to - c.from;
    return c.base + (position - c.from);
  }
  static constexpr uint64_t kChunkMax = uint64_t{64} << 10;
  std::vector<Chunk>& _chunks;
  Detail::AttrArena& _arena;
  uint64_t _end = 0;
  uint64_t _next = 0;
  char* _base = nullptr;  // the current chunk: positions [_from, _end) at _base, room up to _limit
  uint64_t _from = 0;
  uint64_t _limit = 0;
  mutable size_t _hint = 0;
  mutable char* _foundBase = nullptr;  // the chunk Find found last: positions [_foundFrom, + _foundSize)
  mutable uint64_t _foundFrom = 0;
  mutable uint64_t _foundSize = 0;
};

// The children of the open containers, as plain slots: a push is a pointer bump and one compare,
// inline in the builder's loops. The room is the parser's, kept from one parse to the next.
class SlotStack {
 public:
  struct Room {
    std::unique_ptr<AttrSlot[]> slots;
    size_t capacity = 0;
  };
  explicit SlotStack(Room& room)
      : _room(room), _begin(room.slots.get()), _end(_begin), _limit(_begin + room.capacity) {}

  size_t Size() const { return static_cast<size_t>(_end - _begin); }
  AttrSlot* Data() const { return _begin; }
  AttrSlot* End() const { return _end; }
  AttrSlot& operator[](size_t i) const { return _begin[i]; }
  [[gnu::always_inline]] void Push(const AttrSlot& s) {
    if (_end == _limit) [[unlikely]]
      Grow();
    *_end++ = s;
  }
  // Drops the slots from `size` on (plain bytes: nothing to release).
  void Truncate(size_t size) { _end = _begin + size; }

 private:
  [[gnu::noinline]] void Grow() {
    const size_t size = Size();
    const size_t capacity = std::max<size_t>(256, 2 * _room.capacity);
    auto slots = std::make_unique_for_overwrite<AttrSlot[]>(capacity);
    if (size) std::memcpy(static_cast<void*>(slots.get()), _begin, sizeof(AttrSlot) * size);
    _room.slots = std::move(slots);
    _room.capacity = capacity;
    _begin = _room.slots.get();
    _end = _begin + size;
    _limit = _begin + capacity;
  }
  Room& _room;
  AttrSlot* _begin;
  AttrSlot* _end;
  AttrSlot* _limit;
};

// Decoded texts: grown without clearing the new room, since every byte is written before it is read
// (a std::string would fill it with zeros first, at every text with an escape).
class TextBuffer {
 public:
  size_t size() const { return _size; }
  char* data() const { return _bytes.get(); }
  std::string_view View(size_t at, size_t n) const { return {_bytes.get() + at, n}; }
  void resize(size_t n) {
    if (n > _capacity) [[unlikely]]
      Grow(n);
    _size = n;
  }
  void Truncate(size_t n) { _size = n; }
  void clear() { _size = 0; }

 private:
  [[gnu::noinline]] void Grow(size_t n) {
    const size_t capacity = std::max<size_t>({n, 2 * _capacity, 256});
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (_size) std::memcpy(bytes.get(), _bytes.get(), _size);
    _bytes = std::move(bytes);
    _capacity = capacity;
  }
  std::unique_ptr<char[]> _bytes;
  size_t _size = 0;
  size_t _capacity = 0;
};

#if defined(__SSE2__)
// A short key remembered by its place: the member's index in a dictionary of one kind (at one depth,
// under one key). Records of one shape repeat their keys in order, so the next dictionary of that
// kind mostly has the same key there: one compare of the block confirms it, and the value's place is
// known without waiting for the key's scan.
// The slot, hash and length follow from the bytes compared, so a key that another parse remembered
// is as good a guess as any.
// A key of 15 to 30 bytes is remembered too, over two blocks: its first 16 bytes whole, the rest
// masked. Its slot would point into the input, so the second block takes the slot's place (one
// entry stays 64 bytes).
struct KeyGuess {
  __m128i bytes;          // the key, its quote and its colon, zeros after them (a long key's first block)
  __m128i mask;           // ones over those bytes (a long key's: over its second block's)
  Detail::AttrSlot slot;  // a long key's second block, masked
  uint16_t hash;
  uint8_t span;  // the bytes compared (the key's length and 2); 0 when nothing is remembered
};
static_assert(sizeof(KeyGuess) == 64);
// The keys of the last dictionaries read of each kind, by index: one table a thread, shared by its
// parsers (a parse calls out to nothing, so no two overlap on one thread), made at its first large
// document.
constexpr size_t kGuessKinds = 64;
constexpr size_t kGuessKeys = 64;
constexpr size_t kGuessInput = size_t{64} << 10;  // the smallest input that uses them
KeyGuess* ThreadKeyGuesses() {
  thread_local std::unique_ptr<KeyGuess[]> table = std::make_unique<KeyGuess[]>(kGuessKinds * kGuessKeys);
  return table.get();
}
#endif

struct JsonAttrParser::Scratch {
  SlotStack::Room items;    // children of the open lists
  SlotStack::Room members;  // key and value of each member of the open dictionaries
  TextBuffer text;          // decoded texts longer than a slot holds, until their container closes
  std::vector<LeafStage::Chunk> stage;  // where closed leaves lie, in the document's arena
  std::vector<uint32_t> keyTable;  // open-addressed positions of a large dictionary's keys, to find repeats
  // KeyHash10 of each key of the open dictionaries, beside their members; not a byte type, since a
  // byte store may alias anything and the stacks' pointers would be read again after each.
  std::unique_ptr<uint16_t[]> keyHashes;
  size_t keyHashCapacity = 0;
};

namespace {

// Recursive descent from memory into the tree. The children of an open container wait on a stack,
// scalars and short texts inline, longer texts where they were read. A small container of scalars
// (a leaf) is laid out, texts included, on the leaf stage in the document's arena when it closes; any
// other container is made when it closes, in one block with its children and their texts, pointing
// at the leaves below it where they lie.
class TreeBuilder {
 public:
  TreeBuilder(std::string_view input, JsonAttrParser::Scratch& scratch)
      : _items(scratch.items),
        _members(scratch.members),
        _text(scratch.text),
        _keyTable(scratch.keyTable),
        _hashRoom(scratch.keyHashes),
        _hashCapacity(scratch.keyHashCapacity),
        _arena(Detail::AttrArena::Create(std::min<size_t>(input.size() / 4, 64 << 10))),
        _stage(scratch.stage, *_arena) {
    _s.begin = _s.p = input.data();
    _s.end = input.data() + input.size();
    _s.final = true;
    // The whole input is here: texts that need the UTF-8 check may check the input ahead of them.
    _s.checkAhead = true;
#if defined(__SSE2__)
    // Only large documents remember keys: a thread that reads only small ones makes no table.
    if (input.size() >= kGuessInput) _guesses = ThreadKeyGuesses();
#endif
  }
  ~TreeBuilder() {
    // After a failure: what the open containers had collected.
    for (AttrSlot* s = _items.Data(); s != _items.End(); ++s) s->Release();
    for (AttrSlot* s = _members.Data(); s != _members.End(); ++s) s->Release();
    _text.clear();
    // The nodes made hold the arena from here on.
    _arena->Release();
  }

  // The first element (an empty value when there is none), or null when another token follows it.
  AttrPtr<Attr> Document() {
    _s.SkipBom();
    if (!_s.SkipWhite()) return MakeAttr<AttrEmpty>();
    Tally top(_items, 0);
    AttrSlot root = Child(0, top, 0);
    AttrPtr<Attr> node;
    if (IsPending(root)) {
      node = MakeAttr<AttrString>(Detail::InArena{_arena}, Detail::CheckedText{PendingText(root)});
    } else {
      node = root.Node(_arena);
      root.Release();
    }
    if (_s.SkipWhite()) {
      CheckToken();
      return nullptr;
    }
    return node;
  }

 private:
  std::string_view PendingText(const AttrSlot& s) const {
    if (s.GetTag() == AttrSlot::kPendingInput) return {s.PendingInput(), s.PendingLength()};
    return _text.View(s.PendingOffset(), s.PendingLength());
  }
  static bool IsPending(const AttrSlot& s) {
    return s.GetTag() == AttrSlot::kPending || s.GetTag() == AttrSlot::kPendingInput;
  }
  static bool IsPendingLeaf(const AttrSlot& s) {
    return s.GetTag() == AttrSlot::kPendingLeafList || s.GetTag() == AttrSlot::kPendingLeafDic;
  }

  // Whether the next byte is c, with no white space before it (the common case, decided in one
  // compare); NeedByte and a compare decide the rest.
  [[gnu::always_inline]] bool At(char c) const {
    return _s.p < _s.end && *_s.p == c;
  }
  [[gnu::always_inline]] void NeedByte() {
    if (!_s.SkipWhite()) _s.Fail("Unexpected end of data", _s.end);
  }

  // Containers below the top whose children are scalars and such containers become leaves: up to this
  // many slots in all, and up to this many bytes with their texts.
  static constexpr size_t kLeafWeightMax = 32;
  static constexpr size_t kLeafBytesMax = size_t{1} << 24;
  // The slots a child takes in a leaf: its own, and a nested leaf's; none when it cannot be in one.
  static size_t LeafWeight(const AttrSlot& s) {
    if (IsPendingLeaf(s)) return 1 + s.PendingLeafWeight();
    return s.GetTag() == AttrSlot::kNode ? 0 : 1;
  }
  // What an open container's children add up to, taken as each is read: their slots as a leaf (with
  // those of nested leaves), whether a node among them keeps them from being one, and the room their
  // pending texts take; and which slots a leaf cannot take as they are (a leaf has at most 32).
  struct Tally {
    size_t weight = 0;
    size_t room = 0;
    bool node = false;
    bool nested = false;
    uint64_t special = 0;  // bit i: slot i is a pending text or a leaf
    const SlotStack* slots;
    size_t base;
    Tally(const SlotStack& stack, size_t from) : slots(&stack), base(from) {}
    // Marks the slot about to be pushed (wrapping past 64, where no leaf is made).
    void Mark() { special |= uint64_t{1} << ((slots->Size() - base) & 63); }
    [[gnu::always_inline]] void Add(const AttrSlot& s) {
      // In the builder's slots every tag from kPending on is a pending text or leaf.
      const uint8_t t = s.GetTag();
      if (t < AttrSlot::kPending) {
        ++weight;
        node |= t == AttrSlot::kNode;
      } else if (t <= AttrSlot::kPendingInput) {
        ++weight;
        room += AttrSlot::TextRoom(s.PendingLength());
        Mark();
      } else {
        weight += 1 + s.PendingLeafWeight();
        nested = true;
        Mark();
      }
    }
    // A container's slot: its node, or a leaf staged below.
    [[gnu::always_inline]] void AddContainer(const AttrSlot& s) {
      if (s.GetTag() == AttrSlot::kNode) {
        ++weight;
        node = true;
      } else {
        weight += 1 + s.PendingLeafWeight();
        nested = true;
        Mark();
      }
    }
    // Whether every child is a plain slot that a leaf takes as it is.
    bool Plain() const { return room == 0 && !nested; }
    // The weight as a leaf, or 0 when the children cannot make one.
    size_t LeafWeight() const { return node || weight > kLeafWeightMax ? 0 : weight; }
  };

#if defined(__SSE2__)
  // The inline text slot of the first n (at most 14) bytes of x: the bytes, zeros after them, and the
  // length as the tag in the top byte; the same as AttrSlot::ShortText, in two register operations.
  // Ones over the first n (at most 16) bytes of a block, zeros after them.
  [[gnu::always_inline]] static __m128i Window(unsigned n) {
    alignas(16) static constexpr int8_t kWindow[32] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                       -1, -1, -1, -1, -1, 0,  0,  0,  0,  0,  0,
                                                       0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kWindow + 16 - n));
  }
  [[gnu::always_inline]] static AttrSlot InlineText(__m128i x, unsigned n) {
    const __m128i keep = Window(n);
    const __m128i v =
        _mm_or_si128(_mm_and_si128(x, keep), _mm_slli_si128(_mm_cvtsi32_si128(static_cast<int>(n)), 15));
    // Out of the register as two words: the builder's other slots are made in general registers, and
    // a slot stored as two words and loaded back as one block waits for both stores.
    return AttrSlot::FromWords(static_cast<uint64_t>(_mm_cvtsi128_si64(v)),
                               static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))));
  }
#endif

  // The text at the quote, counted in the tally of its container as it is made (its kind is known
  // there, so no tag is read back from the slot just built).
  [[gnu::always_inline]] AttrSlot Text(Tally& tally) {
    const char* t = _s.p + 1;
    // Where the plain scan starts: after the first block when that holds no special byte.
    const char* from = t;
    unsigned high = 0;
#if defined(__SSE2__)
    // Most keys and many values: ASCII of up to 14 bytes, no escape, closed within the 16 bytes after
    // the quote. One block decides, and the slot is made from it.
    if (_s.end - t >= 16) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
      const unsigned special = Detail::JsonScanner::StringStops(x);
      const unsigned highs = static_cast<unsigned>(_mm_movemask_epi8(x));
      // A non-ASCII byte stops the block's text too, so a quote at k has only ASCII before it.
      const unsigned k = static_cast<unsigned>(__builtin_ctz(special | highs | 0x10000u));
      if (k <= AttrSlot::kInlineTextMax && t[k] == '"') {
        _s.p = t + k + 1;
        ++tally.weight;
        return InlineText(x, k);
      }
      if (!special) {
        from = t + 16;
        high = highs ? 0x80 : 0;
      }
    }
#endif
    const char* plain;
    size_t n;
    const char* stop;
    if (_s.ScanPlainString(from, plain, n, stop, high)) {
      // No escapes: short texts go inline, longer ones stay in the input until their container closes.
      ++tally.weight;
      if (n <= AttrSlot::kInlineTextMax) {
#if defined(__SSE2__)
        if (_s.end - plain >= 16)
          return InlineText(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plain)),
                            static_cast<unsigned>(n));
#endif
        return AttrSlot::Text({plain, n});
      }
      if (n > UINT32_MAX) _s.Fail("Text too long", plain);
      tally.room += AttrSlot::TextRoom(n);
      tally.Mark();
      return AttrSlot::PendingInput(plain, static_cast<uint32_t>(n));
    }
    const AttrSlot s = EscapedText(stop, high);
    tally.Add(s);
    return s;
  }
  // A text with escapes, decoded into the scratch text from where the plain scan stopped; kept apart so
  // the plain path above saves no registers for it.
  [[gnu::noinline]] AttrSlot EscapedText(const char* stop, unsigned high) {
    const size_t start = _text.size();
    _s.ScanString(_text, stop, high);
    const size_t n = _text.size() - start;
    if (n <= AttrSlot::kInlineTextMax) {
      AttrSlot s = AttrSlot::Text(_text.View(start, n));
      _text.resize(start);
      return s;
    }
    if (n > UINT32_MAX) _s.Fail("Text too long", _s.p);
    return AttrSlot::Pending(start, static_cast<uint32_t>(n));
  }

  // A container's value: numbers and texts, the most of them, are read inline in the container's loop,
  // and containers opened from it, which saves a call each; literals through Literal.
  // Each is counted in the container's tally as it is read.
  // `where` tells containers of one kind apart for KeyGuess: the hash of the key it is the value of.
  [[gnu::always_inline]] AttrSlot Child(int depth, Tally& tally, unsigned where) {
    const char c = *_s.p;
    if (c == '-' || Detail::IsJsonDigit(c)) {
      ++tally.weight;
      return Number();
    }
    if (c == '"') return Text(tally);
    if (c == '{' || c == '[') {
      const AttrSlot s = c == '{' ? Object(depth + 1, where) : Array(depth + 1, where);
      tally.AddContainer(s);
      return s;
    }
    ++tally.weight;
    return Literal();
  }
  // The short forms inline; the number stays in registers, since only the full scan, out of line, takes
  // the address of its own.
  [[gnu::always_inline]] AttrSlot Number() {
    Detail::JsonNumber n;
    if (_s.ScanShortNumber(n)) return NumberSlot(n);
    Detail::JsonNumber full;
    _s.ScanLongNumber(full);
    return NumberSlot(full);
  }
  [[gnu::always_inline]] static AttrSlot NumberSlot(const Detail::JsonNumber& n) {
    if (!n.isInteger) return AttrSlot::Double(n.real);
    if (n.integer >= INT32_MIN && n.integer <= INT32_MAX)
      return AttrSlot::Int(static_cast<int32_t>(n.integer));
    return AttrSlot::Long(n.integer);
  }

  // The rest of Child: a literal, or a byte no value starts with. true, false and null with a
  // delimiter after them, away from the end, are decided here from one word.
  [[gnu::noinline]] AttrSlot Literal() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (_s.end - _s.p >= 8) {
      uint64_t w;
      std::memcpy(&w, _s.p, 8);
      constexpr uint64_t kTrue = 0x65757274;           // "true"
      constexpr uint64_t kFalse = 0x00000065736C6166;  // "false"
      constexpr uint64_t kNull = 0x6C6C756E;           // "null"
      if ((w & 0xFFFFFFFF) == kTrue && Detail::IsJsonDelimiter(static_cast<char>(w >> 32))) {
        _s.p += 4;
        return AttrSlot::Bool(true);
      }
      if ((w & 0xFFFFFFFFFF) == kFalse && Detail::IsJsonDelimiter(static_cast<char>(w >> 40))) {
        _s.p += 5;
        return AttrSlot::Bool(false);
      }
      if ((w & 0xFFFFFFFF) == kNull && Detail::IsJsonDelimiter(static_cast<char>(w >> 32))) {
        _s.p += 4;
        return AttrSlot::Empty();
      }
    }
#endif
    return OtherLiteral();
  }
  [[gnu::noinline]] AttrSlot OtherLiteral() {
    const char c = *_s.p;
    if (c != 't' && c != 'f' && c != 'n' && c != 'T' && c != 'F') _s.FailUnexpected(_s.p);
    int kind = 0;
    _s.ScanLiteral(kind);
    return kind == 0 ? AttrSlot::Empty() : AttrSlot::Bool(kind == 2);
  }

  // The white space before a container's child, after its opener or a comma. In indented text it is a
  // newline and the same indent before every child at one depth, so the run last skipped there is
  // tried first: one check of the bytes decides, and the child's position is known without waiting
  // for that check. `run` is that run (0 at first: compact text tries nothing).
  [[gnu::always_inline]] void SkipChildWhite(size_t& run) {
    const char* from = _s.p;
#if defined(__SSE2__)
    if (run && _s.end - from >= 32) {
      const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 16));
      const __m128i space = _mm_set1_epi8(' ');
      const __m128i newline = _mm_set1_epi8('\n');
      const uint32_t white =
          static_cast<uint32_t>(
              _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, space), _mm_cmpeq_epi8(x, newline)))) |
          (static_cast<uint32_t>(
               _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(y, space), _mm_cmpeq_epi8(y, newline))))
           << 16);
      // The same run: white up to it and a byte above ' ' (no white space at all) after it.
      const uint32_t before = (uint32_t{1} << run) - 1;
      if ((white & before) == before && static_cast<unsigned char>(from[run]) > ' ') [[likely]] {
        _s.p = from + run;
        return;
      }
    }
#endif
    NeedByte();
    const auto skipped = static_cast<size_t>(_s.p - from);
    run = skipped < 32 ? skipped : 0;
  }

  void CheckDepth(int depth) {
    if (depth > Detail::kMaxJsonDepth) _s.Fail("Nesting deeper than 512 levels", _s.p);
  }

  // Room for the pending texts among slots [from, end).
  size_t TextRoom(const SlotStack& slots, size_t from) const {
    size_t room = 0;
    for (size_t i = from; i < slots.Size(); ++i)
      if (IsPending(slots[i])) room += AttrSlot::TextRoom(slots[i].PendingLength());
    return room;
  }

  // Writes a pending text as [length][bytes] at `out`, marked as checked UTF-8 (the scanner checked
  // every text it read); the room it took.
  size_t LayOut(char* out, const AttrSlot& s) const {
    std::string_view text = PendingText(s);
    if (s.GetTag() == AttrSlot::kPendingInput && _s.end - (text.data() + text.size()) >= 16) {
      // A text of the input with input after it: copied in 16-byte words; what spills lands in room
      // written next, or in the block's slack.
      const uint64_t n = text.size();
      const uint64_t marked = n | AttrSlot::kCheckedBit;
      std::memcpy(out, &marked, 8);
      for (size_t i = 0; i < n; i += 16) std::memcpy(out + 8 + i, text.data() + i, 16);
      return AttrSlot::TextRoom(n);
    }
    const size_t room = AttrSlot::LayOutText(out, text);
    AttrSlot::MarkChecked(out);
    return room;
  }

  // Where the stage is copied from when the leaf closing at `depth` does not fit its chunk: the start
  // of the outermost open container that may still become a leaf with it, so that one need not be
  // moved again (and leave a chunk mostly unused behind).
  uint64_t MoveFrom(int depth, uint64_t stageBase) const {
    uint64_t from = stageBase;
    for (int d = depth - 1; d > 1; --d) {
      const Open& o = _open[static_cast<size_t>(d)];
      if (o.tally->node || o.tally->weight > kLeafWeightMax) break;
      from = o.stageBase;
    }
    return from;
  }

  // Which of slots [from, end) are pending texts or leaves, as Tally::special.
  static uint64_t Special(const SlotStack& slots, size_t from) {
    uint64_t special = 0;
    for (size_t i = from; i < slots.Size(); ++i)
      if (slots[i].GetTag() >= AttrSlot::kPending) special |= uint64_t{1} << ((i - from) & 63);
    return special;
  }

  // Writes the children of a leaf that are not plain slots (bit i of `special` for child i; the
  // others were copied as they are): texts laid out from `textAt` on in the children's order, nested
  // leaves referred to where they lie.
  [[gnu::always_inline]] void LayOutSpecial(const AttrSlot* children, uint64_t special, AttrSlot* mine,
                                            size_t textAt, size_t leafAt) {
    const auto back = [&](size_t position) {
      return static_cast<int64_t>(position) - static_cast<int64_t>(leafAt);
    };
    for (size_t at = textAt; special; special &= special - 1) {
      const size_t i = static_cast<size_t>(std::countr_zero(special));
      const AttrSlot& child = children[i];
      if (IsPending(child)) {
        mine[i] = AttrSlot::Relative(AttrSlot::kRelText, back(at));
        at += LayOut(_stage.Current(at), child);
      } else {
        const bool dic = child.GetTag() == AttrSlot::kPendingLeafDic;
        mine[i] = AttrSlot::Relative(dic ? AttrSlot::kRelLeafDic : AttrSlot::kRelLeafList,
                                     back(child.PendingLeafPosition()));
      }
    }
  }

  // Lays out slots [from, end), whose pending texts take `textRoom`, as a leaf on the stage, after the
  // leaves they refer to (staged from `stageBase` on); false when it would be too large.
  [[gnu::always_inline]] bool StageLeaf(int depth, const SlotStack& slots, size_t from, size_t stageBase,
                                        uint8_t tag, uint16_t count, size_t weight, size_t textRoom,
                                        bool plain, uint64_t special, AttrSlot& out) {
    const size_t n = slots.Size() - from;
    const size_t own = 8 + sizeof(AttrSlot) * n;
    const size_t bytes = _stage.End() - stageBase + textRoom + own;
    if (bytes >= kLeafBytesMax || _stage.End() + textRoom + own + AttrAccess::kSlack >= UINT32_MAX)
      return false;
    // The texts first, then the leaf, whose slots refer back to them, in one walk. A text's spill (at
    // most 8 bytes past its room) lands in the next text's room, written after it, or in the leaf's
    // count and start, written last.
    const size_t room = textRoom + own + AttrAccess::kSlack;
    if (!_stage.Fits(stageBase, room)) _stage.Move(MoveFrom(depth, stageBase), room);
    const size_t textAt = _stage.Take(textRoom);
    const size_t leafAt = _stage.Take(own);
    char* leaf = _stage.Current(leafAt);
    auto* mine = reinterpret_cast<AttrSlot*>(leaf + 8);
    // An empty leaf may be the first thing closed, when the slots have no room yet (no data).
    const AttrSlot* children = slots.Data() + from;
    if (n <= 4) {
      // Rows and points: up to four slots copied inline, the middle two over the ends when fewer.
      if (n) {
        mine[0] = children[0];
        mine[n - 1] = children[n - 1];
        if (n > 2) {
          mine[1] = children[1];
          mine[n - 2] = children[n - 2];
        }
      }
    } else {
      std::memcpy(static_cast<void*>(mine), children, sizeof(AttrSlot) * n);
    }
    if (!plain) LayOutSpecial(children, special, mine, textAt, leafAt);
    const uint32_t c = count;
    const int32_t start =
        static_cast<int32_t>(static_cast<int64_t>(stageBase) - static_cast<int64_t>(leafAt));
    std::memcpy(leaf, &c, 4);
    std::memcpy(leaf + 4, &start, 4);
    out = AttrSlot::PendingLeaf(tag, static_cast<uint32_t>(leafAt), count, static_cast<uint16_t>(weight));
    return true;
  }

  // A child as its container's block holds it: a staged leaf pointed at, a pending text moved in.
  [[gnu::always_inline]] AttrSlot Settle(const AttrSlot& s, char*& tail) const {
    const uint8_t t = s.GetTag();
    if (t < AttrSlot::kPending) return s;
    // Lists of small containers (rows, points) settle a leaf per child: kept inline.
    if (t == AttrSlot::kPendingLeafList || t == AttrSlot::kPendingLeafDic) {
      const uint8_t tag = t == AttrSlot::kPendingLeafDic ? AttrSlot::kLeafDic : AttrSlot::kLeafList;
      return AttrSlot::Leaf(tag, _stage.At(s.PendingLeafPosition()));
    }
    return SettleText(s, tail);
  }
  [[gnu::noinline]] AttrSlot SettleText(const AttrSlot& s, char*& tail) const {
    if (IsPending(s)) {
      AttrSlot settled = AttrSlot::BlockText(tail);
      tail += LayOut(tail, s);
      return settled;
    }
    return s;
  }

  // Whether the `count` pending keys from `base` differ, so they need no lookup on insertion (and a
  // large dictionary makes its index only when first searched).
  // `shared` holds the bits that two keys were seen to share as they were read: only keys with one
  // of those may repeat, and only those with the same bit are compared.
  bool DistinctKeys(size_t base, size_t count, uint64_t shared) {
    if (count > 16) return DistinctKeysByTable(base, count);
    size_t candidates[16];
    uint64_t bits[16];
    size_t m = 0;
    for (size_t i = 0; i < count; ++i) {
      const AttrSlot& key = _members[base + 2 * i];
      const uint64_t bit = KeyBit(key);
      if (!(bit & shared)) continue;
      for (size_t c = 0; c < m; ++c)
        if (bits[c] == bit && SameKey(key, _members[candidates[c]])) return false;
      candidates[m] = base + 2 * i;
      bits[m++] = bit;
    }
    return true;
  }
  bool DistinctKeysByTable(size_t base, size_t count) {
    const size_t mask = std::bit_ceil(2 * count) - 1;
    // The hash's top bits: its low bits come from the low bytes of the key's words alone, so keys
    // that differ only in their eighth byte ("level_10" and "level_19") would share a place.
    const int shift = kKeyHashBits - std::countr_zero(mask + 1);
    _keyTable.assign(mask + 1, 0);
    for (size_t i = 0; i < count; ++i) {
      const AttrSlot& key = _members[base + 2 * i];
      size_t at = KeyHash(key) >> shift;
      for (; _keyTable[at]; at = (at + 1) & mask)
        if (SameKey(key, _members[base + 2 * (_keyTable[at] - 1)])) return false;
      _keyTable[at] = static_cast<uint32_t>(i + 1);
    }
    return true;
  }
  // A hash of the key's text taken a word at a time: an inline key's two words, or a long key's
  // (more than 14 bytes) length and its first and last 8 bytes; kKeyHashBits wide.
  static constexpr int kKeyHashBits = 44;
  uint64_t KeyHash(const AttrSlot& key) const {
    if (!IsPending(key)) return key.WordMix() >> 20;
    std::string_view k = PendingText(key);
    uint64_t a, b;
    std::memcpy(&a, k.data(), 8);
    std::memcpy(&b, k.data() + k.size() - 8, 8);
    return ((a ^ (b * 0x9E3779B97F4A7C15ULL) ^ k.size()) * 0xFF51AFD7ED558CCDULL) >> 20;
  }
  // One of 64 bits picked by the key's text: keys with different bits differ, so most repeated-key
  // checks need no comparison at all.
  uint64_t KeyBit(const AttrSlot& key) const {
    return uint64_t{1} << (KeyHash(key) >> 38);
  }
  // 1,024 ways: the open dictionary's filter of the keys read so far (see Object). The hash's low and
  // high bits folded: keys that differ in a few middle bytes ("t_05", "t_17") share most top bits.
  static uint16_t Fold10(uint64_t keyHash) {
    return static_cast<uint16_t>((keyHash ^ (keyHash >> 32)) & 1023);
  }
  uint16_t KeyHash10(const AttrSlot& key) const {
    return Fold10(KeyHash(key));
  }
  std::string_view KeyText(const AttrSlot& s) const {
    return IsPending(s) ? PendingText(s) : s.TextView();
  }
  [[gnu::always_inline]] bool SameKey(const AttrSlot& a, const AttrSlot& b) const {
    // Inline keys compare as their two words.
    if (a.GetTag() <= AttrSlot::kInlineTextMax || b.GetTag() <= AttrSlot::kInlineTextMax)
      return a.LowWord() == b.LowWord() && a.HighWord() == b.HighWord();
    return SameLongKey(a, b);
  }
  [[gnu::noinline]] bool SameLongKey(const AttrSlot& a, const AttrSlot& b) const {
    return KeyText(a) == KeyText(b);
  }
  // Drops repeated keys among the members from `base` as Set would (last value, first place); the
  // members left. Only keys with a bit in `shared` (see DistinctKeys) are looked for among the kept.
  size_t Dedupe(size_t base, size_t& weight, uint64_t shared) {
    size_t kept = base;
    uint64_t seen = 0;
    for (size_t i = base; i < _members.Size(); i += 2) {
      const AttrSlot key = _members[i];
      const uint64_t bit = KeyBit(key);
      size_t j = kept;
      if (seen & bit & shared) {
        for (j = base; j < kept && !SameKey(_members[j], key); j += 2) {
        }
      }
      seen |= bit;
      if (j < kept) {
        weight -= LeafWeight(_members[j + 1]) + 1;
        _members[j + 1] = _members[i + 1];
      } else {
        if (kept != i) {
          _members[kept] = key;
          _members[kept + 1] = _members[i + 1];
        }
        kept += 2;
      }
    }
    _members.Truncate(kept);
    return (kept - base) / 2;
  }

  // Whether the key equals one of the open dictionary's keys from `base` on.
  [[gnu::noinline]] bool RepeatsKey(size_t base, AttrSlot key) const {
    for (size_t i = base; i < _members.Size(); i += 2)
      if (SameKey(_members[i], key)) return true;
    return false;
  }
  // The keys of a dictionary compared with all the earlier ones on a shared bit (see Object).
  static constexpr size_t kFewKeys = 4;
  static constexpr size_t kFilterWords = 16;
  static constexpr size_t kFilterKeys = 256;
  // The filter and the hashes of the first kFewKeys keys (their hashes as read), for the keys after
  // them.
  [[gnu::noinline]] void StartFilter(const uint16_t* few, uint64_t* filter) {
    std::fill_n(filter, kFilterWords, 0);
    for (size_t i = 0; i < kFewKeys; ++i) {
      filter[few[i] >> 6] |= uint64_t{1} << (few[i] & 63);
      PushHash(few[i]);
    }
  }
  // Whether the key equals one of the open dictionary's keys from `base` on (their hashes from
  // `hashBase` on): only those with the same hash are compared.
  // The key by value, so the builder's copy can stay in registers.
  [[gnu::noinline]] bool RepeatsKey(size_t base, size_t hashBase, uint16_t hash, AttrSlot key) const {
    const uint16_t* hashes = _hashRoom.get();
    for (const uint16_t* h = hashes + hashBase; h != _hashEnd; ++h)
      if (*h == hash && SameKey(_members[base + 2 * static_cast<size_t>(h - hashes - hashBase)], key))
        return true;
    return false;
  }
  [[gnu::always_inline]] void PushHash(uint16_t hash) {
    if (_hashEnd == _hashLimit) [[unlikely]]
      GrowHashes();
    *_hashEnd++ = hash;
  }
  [[gnu::noinline]] void GrowHashes() {
    const size_t size = static_cast<size_t>(_hashEnd - _hashRoom.get());
    const size_t capacity = std::max<size_t>(256, 2 * _hashCapacity);
    auto room = std::make_unique_for_overwrite<uint16_t[]>(capacity);
    if (size) std::memcpy(room.get(), _hashRoom.get(), sizeof(uint16_t) * size);
    _hashRoom = std::move(room);
    _hashCapacity = capacity;
    _hashEnd = _hashRoom.get() + size;
    _hashLimit = _hashRoom.get() + capacity;
  }

#if defined(__SSE2__)
  // A key as Text reads it, with the colon after it and the white space before the value, when the
  // key is ASCII of up to 14 bytes without escapes, closed within the 16 bytes after its quote and
  // followed straight by the colon; `hash` is its KeyHash10. False (nothing read) otherwise.
  // `guess` is the key remembered at this member's place, or null.
  [[gnu::always_inline]] bool ShortKey(AttrSlot& key, uint16_t& hash, Tally& tally, KeyGuess* guess) {
    const char* t = _s.p + 1;
    // The block, and the colon and two bytes after the longest key it takes.
    if (_s.end - t < 18) return false;
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
    unsigned k;
    // The remembered key's bytes, quote and colon: the scan below would find the same key.
    bool known = false;
    if (guess && guess->span) {
      if (guess->span <= 16) {
        known = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(x, guess->mask), guess->bytes)) == 0xFFFF;
      } else if (_s.end - t >= 34) {
        // A long key: its quote, its colon and the two bytes after them lie within 34 bytes of t.
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 16));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&guess->slot));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(x, guess->bytes),
                                           _mm_cmpeq_epi8(_mm_and_si128(y, guess->mask), tail));
        if (_mm_movemask_epi8(same) == 0xFFFF) {
          k = guess->span - 2u;
          key = AttrSlot::PendingInput(t, k);
          hash = guess->hash;
          tally.room += AttrSlot::TextRoom(k);
          tally.Mark();
          return AfterKey(t, k, tally);
        }
      }
    }
    if (known) {
      k = guess->span - 2u;
      key = guess->slot;
      hash = guess->hash;
    } else {
      // A non-ASCII byte stops the key too, so a quote at k has only ASCII before it.
      const unsigned stops =
          Detail::JsonScanner::StringStops(x) | static_cast<unsigned>(_mm_movemask_epi8(x));
      k = static_cast<unsigned>(__builtin_ctz(stops | 0x10000u));
      if (k <= AttrSlot::kInlineTextMax) {
        if (t[k] != '"' || t[k + 1] != ':') return false;
        key = InlineText(x, k);
        hash = Fold10(key.WordMix() >> 20);
        if (guess) {
          const __m128i mask = Window(k + 2);
          *guess = {_mm_and_si128(x, mask), mask, key, hash, static_cast<uint8_t>(k + 2)};
        }
      } else if (!LongKey(t, k, x, key, hash, tally)) {
        return false;
      } else if (guess && k <= 30 && _s.end - t >= 34) {
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 16));
        const __m128i mask = Window(k + 2 - 16);
        const __m128i tail = _mm_and_si128(y, mask);
        guess->bytes = x;
        guess->mask = mask;
        std::memcpy(static_cast<void*>(&guess->slot), &tail, sizeof tail);
        guess->hash = hash;
        guess->span = static_cast<uint8_t>(k + 2);
      }
    }
    return AfterKey(t, k, tally);
  }
  // After a key of k bytes at t read by ShortKey: the colon is at t[k + 1].
  [[gnu::always_inline]] bool AfterKey(const char* t, unsigned k, Tally& tally) {
    ++tally.weight;
    // The value: straight after the colon, or after one space (indented text).
    const char* v = t + k + 2;
    if (static_cast<unsigned char>(*v) <= ' ') {
      if (*v == ' ' && static_cast<unsigned char>(v[1]) > ' ') {
        ++v;
      } else {
        _s.p = v;
        NeedByte();
        return true;
      }
    }
    _s.p = v;
    return true;
  }
  // The same for a key of 15 to 31 bytes (many keys are): left in the input until its container
  // closes, its hash taken as KeyHash10 takes it. `k` is the first block's first stop (16 for none); the
  // key's length on success.
  [[gnu::always_inline]] bool LongKey(const char* t, unsigned& k, __m128i, AttrSlot& key, uint16_t& hash,
                                      Tally& tally) {
    if (k == 16) {
      if (_s.end - t < 32) return false;
      const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + 16));
      const unsigned stops =
          Detail::JsonScanner::StringStops(y) | static_cast<unsigned>(_mm_movemask_epi8(y));
      k = 16 + static_cast<unsigned>(__builtin_ctz(stops | 0x10000u));
    }
    // The quote, the colon and the two bytes the value's white space check reads.
    if (k == 32 || _s.end - t < static_cast<ptrdiff_t>(k) + 4 || t[k] != '"' || t[k + 1] != ':') return false;
    key = AttrSlot::PendingInput(t, k);
    uint64_t a, b;
    std::memcpy(&a, t, 8);
    std::memcpy(&b, t + k - 8, 8);
    hash = Fold10(((a ^ (b * 0x9E3779B97F4A7C15ULL) ^ k) * 0xFF51AFD7ED558CCDULL) >> 20);
    tally.room += AttrSlot::TextRoom(k);
    tally.Mark();
    return true;
  }
#else
  struct KeyGuess {};
  bool ShortKey(AttrSlot&, uint16_t&, Tally&, KeyGuess*) {
    return false;
  }
#endif

  AttrSlot Object(int depth, unsigned where) {
    CheckDepth(depth);
    ++_s.p;
    // Indented text puts the same white space before each child of a container at one depth.
    size_t run = _runs[static_cast<size_t>(depth)];
    SkipChildWhite(run);
    const size_t base = _members.Size();
    const size_t textBase = _text.size();
    const size_t stageBase = _stage.End();
    // The keys' hashes as they are read, in a filter: a key whose bit was seen is compared with the
    // earlier keys, so a dictionary needs no check when it closes unless a key did repeat. The first
    // kFewKeys keys share 64 bits and a repeat of a bit compares all of them; from then on 1,024 bits,
    // and only the keys of the same hash (kept beside the members) are compared. A dictionary of more
    // than kFilterKeys keys has them all checked at the close.
    uint64_t seen = 0;
    uint64_t filter[kFilterWords];
    uint16_t few[kFewKeys];
    const size_t hashBase = static_cast<size_t>(_hashEnd - _hashRoom.get());
    bool repeats = false;  // a key may repeat: checked at the close
    Tally tally(_members, base);
    _open[static_cast<size_t>(depth)] = {stageBase, &tally};
    if (*_s.p == '}') {
      ++_s.p;
    } else {
      KeyGuess* guess = nullptr;
      KeyGuess* guessEnd = nullptr;
#if defined(__SSE2__)
      // Dictionaries of one kind: at one depth, the values of one key (or items of its list).
      const size_t kind = (where * 0x9E5u + static_cast<unsigned>(depth)) & (kGuessKinds - 1);
      if (_guesses) {
        guess = _guesses + kind * kGuessKeys;
        guessEnd = guess + kGuessKeys;
      }
#else
      (void)where;
#endif
      for (;;) {
        if (*_s.p != '"') _s.FailUnexpected(_s.p);
        AttrSlot key;
        uint16_t hash;
        KeyGuess* const place = guess != guessEnd ? guess++ : nullptr;
        if (!ShortKey(key, hash, tally, place)) {
          key = Text(tally);
          hash = KeyHash10(key);
          if (!At(':')) {
            NeedByte();
            if (*_s.p != ':') _s.FailUnexpected(_s.p);
          }
          ++_s.p;
          NeedByte();
        }
        const size_t read = _members.Size() - base;  // two slots a member
        if (read < 2 * kFewKeys) [[likely]] {
          const uint64_t bit = uint64_t{1} << (hash >> 4);
          if ((seen & bit) && !repeats) [[unlikely]]
            repeats = RepeatsKey(base, key);
          seen |= bit;
          few[read / 2] = hash;
        } else if (read < 2 * kFilterKeys) {
          if (read == 2 * kFewKeys) [[unlikely]]
            StartFilter(few, filter);
          uint64_t& word = filter[hash >> 6];
          const uint64_t bit = uint64_t{1} << (hash & 63);
          if ((word & bit) && !repeats) [[unlikely]]
            repeats = RepeatsKey(base, hashBase, hash, key);
          word |= bit;
          PushHash(hash);
        } else {
          // The filter is mostly set by now and each hit would compare most earlier hashes: the
          // keys are checked all at once, through a table, at the close.
          repeats = true;
        }
        _members.Push(key);
        // The value may open containers of its own; they push and pop above this key.
        AttrSlot v = Child(depth, tally, hash);
        _members.Push(v);
        if (At(',') || (NeedByte(), *_s.p == ',')) {
          ++_s.p;
          SkipChildWhite(run);
          continue;
        }
        if (*_s.p != '}') _s.FailUnexpected(_s.p);
        ++_s.p;
        break;
      }
    }
    _runs[static_cast<size_t>(depth)] = static_cast<uint8_t>(run);
    _hashEnd = _hashRoom.get() + hashBase;
    // A key may repeat: every key is checked at the close.
    const uint64_t shared = repeats ? ~uint64_t{0} : 0;
    size_t textRoom = tally.room;
    size_t weight = depth > 1 ? tally.LeafWeight() : 0;
    if (depth > 1 && (weight || _members.Size() == base)) {
      // Leaves resolve repeated keys now; the members stay valid for a node if the leaf is refused.
      const size_t members = _members.Size();
      const size_t count = shared ? Dedupe(base, weight, shared) : (_members.Size() - base) / 2;
      if (_members.Size() != members) {
        textRoom = tally.room = TextRoom(_members, base);
        tally.special = Special(_members, base);
      }
      AttrSlot leaf = AttrSlot::Null();
      if (StageLeaf(depth, _members, base, stageBase, AttrSlot::kPendingLeafDic, static_cast<uint16_t>(count),
                    weight, textRoom, tally.Plain(), tally.special, leaf)) {
        // The leaf holds its own copies of the texts.
        _members.Truncate(base);
        if (textRoom) _text.Truncate(textBase);
        return leaf;
      }
    }
    char* tail;
    const size_t count = (_members.Size() - base) / 2;
    AttrDic* dic = AttrAccess::NewDic(static_cast<uint32_t>(count), tally.room, tail, _arena);
    const bool distinct = !shared || DistinctKeys(base, count, shared);
    // The bounds apart: the new node's stores could otherwise be the stack's own fields.
    const AttrSlot* members = _members.Data();
    const size_t end = _members.Size();
    if (distinct) {
      // Every member is kept, so no value is a node unless the tally saw one.
      Detail::AttrEntry* out = AttrAccess::Entries(*dic);
      for (size_t i = base; i < end; i += 2, ++out) {
        out->key = Settle(members[i], tail);
        out->value = Settle(members[i + 1], tail);
      }
      AttrAccess::Filled(*dic, static_cast<uint32_t>(count));
      if (!tally.node) AttrAccess::MarkPlain(*dic);
    } else {
      bool plain = true;
      for (size_t i = base; i < end; i += 2) {
        AttrSlot key = Settle(members[i], tail);
        AttrSlot value = Settle(members[i + 1], tail);
        plain = plain && value.GetTag() != AttrSlot::kNode;
        AttrAccess::Put(*dic, key, value);
      }
      if (plain) AttrAccess::MarkPlain(*dic);
    }
    _members.Truncate(base);
    _text.resize(textBase);
    return AttrSlot::AdoptNode(dic);
  }

  // The items of a list are told apart for KeyGuess as the list is, by `where`.
  AttrSlot Array(int depth, unsigned where) {
    CheckDepth(depth);
    ++_s.p;
    size_t run = _runs[static_cast<size_t>(depth)];
    SkipChildWhite(run);
    const size_t base = _items.Size();
    const size_t textBase = _text.size();
    const size_t stageBase = _stage.End();
    Tally tally(_items, base);
    _open[static_cast<size_t>(depth)] = {stageBase, &tally};
    if (*_s.p == ']') {
      ++_s.p;
    } else {
      for (;;) {
        AttrSlot v = Child(depth, tally, where);
        _items.Push(v);
        if (At(',') || (NeedByte(), *_s.p == ',')) {
          ++_s.p;
          SkipChildWhite(run);
          continue;
        }
        if (*_s.p != ']') _s.FailUnexpected(_s.p);
        ++_s.p;
        break;
      }
    }
    _runs[static_cast<size_t>(depth)] = static_cast<uint8_t>(run);
    const size_t textRoom = tally.room;
    const size_t weight = depth > 1 ? tally.LeafWeight() : 0;
    if (depth > 1 && (weight || _items.Size() == base)) {
      AttrSlot leaf = AttrSlot::Null();
      if (StageLeaf(depth, _items, base, stageBase, AttrSlot::kPendingLeafList,
                    static_cast<uint16_t>(_items.Size() - base), weight, textRoom, tally.Plain(),
                    tally.special, leaf)) {
        _items.Truncate(base);
        if (textRoom) _text.Truncate(textBase);
        return leaf;
      }
    }
    char* tail;
    AttrList* list =
        AttrAccess::NewList(static_cast<uint32_t>(_items.Size() - base), tally.room, tail, _arena);
    const AttrSlot* items = _items.Data();
    const size_t end = _items.Size();
    AttrSlot* out = AttrAccess::Items(*list);
    for (size_t i = base; i < end; ++i) *out++ = Settle(items[i], tail);
    AttrAccess::Filled(*list, static_cast<uint32_t>(end - base));
    if (!tally.node) AttrAccess::MarkPlain(*list);
    _items.Truncate(base);
    _text.resize(textBase);
    return AttrSlot::AdoptNode(list);
  }

  // The token after the first element must itself be well-formed.
  void CheckToken() {
    const char c = *_s.p;
    if (c == '{' || c == '[') return;
    if (c == '"') {
      std::string text;
      _s.ScanString(text);
    } else if (c == 't' || c == 'f' || c == 'n' || c == 'T' || c == 'F') {
      int kind;
      _s.ScanLiteral(kind);
    } else if (c == '-' || Detail::IsJsonDigit(c)) {
      Detail::JsonNumber n;
      _s.ScanNumber(n);
    } else {
      _s.FailUnexpected(_s.p);
    }
  }

  Detail::JsonScanner _s;
  SlotStack _items;
  SlotStack _members;
  TextBuffer& _text;
  std::vector<uint32_t>& _keyTable;
  std::unique_ptr<uint16_t[]>& _hashRoom;
  size_t& _hashCapacity;
  uint16_t* _hashEnd = _hashRoom.get();
  uint16_t* _hashLimit = _hashRoom.get() + _hashCapacity;
  Detail::AttrArena* _arena;  // one reference, for the builder
  LeafStage _stage;
  // The open containers by depth: where their leaves began on the stage, and their children so far.
  struct Open {
    uint64_t stageBase;
    const Tally* tally;
  };
  std::array<Open, Detail::kMaxJsonDepth + 1> _open;
#if defined(__SSE2__)
  KeyGuess* _guesses = nullptr;  // kGuessKeys a kind; null for a small document
#endif
  // The white space last skipped before a child, by depth (see SkipChildWhite).
  std::array<uint8_t, Detail::kMaxJsonDepth + 1> _runs{};
};

}  // namespace

JsonAttrParser::JsonAttrParser() : _scratch(std::make_unique<Scratch>()) {}
JsonAttrParser::~JsonAttrParser() = default;

void JsonAttrParser::Dispose() {
  _reader.reset();
}

AttrPtr<Attr> JsonAttrParser::ParseString(std::string_view data) {
  if (IsBlank(data)) return MakeAttr<AttrEmpty>();
  try {
    return TreeBuilder(data, *_scratch).Document();
  } catch (...) {
    ThrowReadError(data);
  }
}

AttrPtr<Attr> JsonAttrParser::Parse(std::span<const uint8_t> data) {
  try {
    return TreeBuilder(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), *_scratch)
        .Document();
  } catch (...) {
    throw Engyn::SerializationError("Error reading data", std::current_exception());
  }
}

IStreamReader& JsonAttrParser::CreateStreamReader(std::string_view text) {
  _reader.reset();
  _reader = std::make_unique<JsonStreamReader>(std::string(text));
  return *_reader;
}

IStreamReader& JsonAttrParser::CreateStreamReader(ByteSource stream) {
  _reader.reset();
  _reader = std::make_unique<JsonStreamReader>(std::move(stream));
  return *_reader;
}

}  // namespace Lanternfold::Attributes
