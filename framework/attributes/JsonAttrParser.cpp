#include "framework/attributes/JsonAttrParser.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonScanner.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

using Detail::AttrAccess;
using Detail::AttrSlot;

struct JsonAttrParser::Scratch {
  std::vector<AttrSlot> items;    // children of the open lists
  std::vector<AttrSlot> members;  // key and value of each member of the open dictionaries
  std::string text;               // decoded texts longer than a slot holds, until their container closes
  std::vector<AttrSlot> leaves;   // children of closed leaves, until their container closes
};

namespace {

// Recursive descent from memory into the tree. The children of an open container wait on a stack,
// scalars and short texts inline, longer texts in a scratch buffer; when the container closes it is
// made in one block with its children and their texts.
class TreeBuilder {
 public:
  TreeBuilder(std::string_view input, JsonAttrParser::Scratch& scratch)
      : _items(scratch.items), _members(scratch.members), _text(scratch.text), _leaves(scratch.leaves) {
    _s.begin = _s.p = input.data();
    _s.end = input.data() + input.size();
    _s.final = true;
  }
  ~TreeBuilder() {
    // After a failure: what the open containers had collected.
    for (AttrSlot& s : _items) s.Release();
    for (AttrSlot& s : _members) s.Release();
    _items.clear();
    _members.clear();
    _text.clear();
    _leaves.clear();
  }

  // The first element (an empty value when there is none), or null when another token follows it.
  AttrPtr<Attr> Document() {
    _s.SkipBom();
    if (!_s.SkipWhite()) return MakeAttr<AttrEmpty>();
    AttrSlot root = Value(0);
    AttrPtr<Attr> node;
    if (IsPending(root)) {
      node = MakeAttr<AttrString>(std::string(PendingText(root)));
    } else {
      node = root.Node();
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
    return std::string_view(_text).substr(s.PendingOffset(), s.PendingLength());
  }
  static bool IsPending(const AttrSlot& s) {
    return s.GetTag() == AttrSlot::kPending || s.GetTag() == AttrSlot::kPendingInput;
  }

  void NeedByte() {
    if (!_s.SkipWhite()) _s.Fail("Unexpected end of data", _s.end);
  }

  AttrSlot Text() {
    const char* plain;
    size_t n;
    if (_s.ScanPlainString(plain, n)) {
      // No escapes: short texts go inline, longer ones stay in the input until their container closes.
      if (n <= AttrSlot::kInlineTextMax)
        return _s.end - plain >= 16 ? AttrSlot::ShortText(plain, n) : AttrSlot::Text({plain, n});
      if (n > UINT32_MAX) _s.Fail("Text too long", plain);
      return AttrSlot::PendingInput(plain, static_cast<uint32_t>(n));
    }
    const size_t start = _text.size();
    _s.ScanString(_text);
    n = _text.size() - start;
    if (n <= AttrSlot::kInlineTextMax) {
      AttrSlot s = AttrSlot::Text(std::string_view(_text).substr(start));
      _text.resize(start);
      return s;
    }
    if (n > UINT32_MAX) _s.Fail("Text too long", _s.p);
    return AttrSlot::Pending(start, static_cast<uint32_t>(n));
  }

  AttrSlot Value(int depth) {
    const char c = *_s.p;
    switch (c) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"':
        return Text();
      case 't':
      case 'f':
      case 'n':
      case 'T':
      case 'F': {
        int kind = 0;
        _s.ScanLiteral(kind);
        return kind == 0 ? AttrSlot::Empty() : AttrSlot::Bool(kind == 2);
      }
      default: {
        if (c != '-' && !Detail::IsJsonDigit(c)) _s.FailUnexpected(_s.p);
        Detail::JsonNumber n;
        _s.ScanNumber(n);
        if (!n.isInteger) return AttrSlot::Double(n.real);
        if (n.integer >= INT32_MIN && n.integer <= INT32_MAX)
          return AttrSlot::Int(static_cast<int32_t>(n.integer));
        return AttrSlot::Long(n.integer);
      }
    }
  }

  void CheckDepth(int depth) {
    if (depth > Detail::kMaxJsonDepth) _s.Fail("Nesting deeper than 512 levels", _s.p);
  }

  static bool IsPendingLeaf(const AttrSlot& s) {
    return s.GetTag() == AttrSlot::kPendingLeafList || s.GetTag() == AttrSlot::kPendingLeafDic;
  }
  // Small containers of scalars (and of such containers) below the top are kept in their parent's
  // block: up to this many slots in all.
  static constexpr size_t kLeafWeightMax = 32;
  // The slots a child takes in a leaf: its own, and a nested leaf's; none when it cannot be in one.
  static size_t LeafWeight(const AttrSlot& s) {
    if (IsPendingLeaf(s)) return 1 + s.PendingLeafWeight();
    return s.GetTag() == AttrSlot::kNode ? 0 : 1;
  }
  // The weight of slots [from, end) as a leaf, or 0 when they cannot make one.
  static size_t LeafWeight(const std::vector<AttrSlot>& slots, size_t from) {
    size_t weight = 0;
    for (size_t i = from; i < slots.size() && weight <= kLeafWeightMax; ++i) {
      size_t w = LeafWeight(slots[i]);
      if (!w) return 0;
      weight += w;
    }
    return weight <= kLeafWeightMax ? weight : 0;
  }

  // The room a settled child takes in its container's block, beyond its own slot.
  size_t RoomOf(const AttrSlot& s) const {
    if (IsPending(s)) return AttrSlot::TextRoom(s.PendingLength());
    return IsPendingLeaf(s) ? s.PendingLeafRoom() : 0;
  }
  // Room limit of a leaf, which its pending slot records.
  static constexpr size_t kLeafRoomMax = size_t{1} << 24;
  size_t RoomOf(const std::vector<AttrSlot>& slots, size_t from) const {
    size_t room = 0;
    for (size_t i = from; i < slots.size(); ++i) room += RoomOf(slots[i]);
    return room;
  }
  // Moves a pending text or leaf into the container's block, at `tail`.
  AttrSlot Settle(AttrSlot s, char*& tail) const {
    if (IsPending(s)) {
      AttrSlot settled = AttrSlot::BlockText(tail);
      std::string_view text = PendingText(s);
      if (s.GetTag() == AttrSlot::kPendingInput && _s.end - (text.data() + text.size()) >= 16) {
        // A text of the input with input after it: copied in 16-byte words, into the block's slack at
        // worst (the next text overwrites what spills).
        const uint64_t n = text.size();
        std::memcpy(tail, &n, 8);
        char* out = tail + 8;
        for (size_t i = 0; i < n; i += 16) std::memcpy(out + i, text.data() + i, 16);
        tail += AttrSlot::TextRoom(n);
      } else {
        tail += AttrSlot::LayOutText(tail, text);
      }
      return settled;
    }
    if (!IsPendingLeaf(s)) return s;
    const bool dic = s.GetTag() == AttrSlot::kPendingLeafDic;
    const uint32_t count = s.PendingLeafCount();
    const size_t first = s.PendingLeafOffset();
    const size_t slots = count * (dic ? 2 : 1);
    char* area = tail;
    tail += 8 + sizeof(AttrSlot) * slots;
    std::memcpy(area, &count, 4);
    std::memset(area + 4, 0, 4);
    auto* out = reinterpret_cast<AttrSlot*>(area + 8);
    if (slots) std::memcpy(static_cast<void*>(out), _leaves.data() + first, sizeof(AttrSlot) * slots);
    for (size_t i = 0; i < slots; ++i)
      if (IsPending(out[i]) || IsPendingLeaf(out[i])) out[i] = Settle(out[i], tail);
    return AttrSlot::Leaf(dic ? AttrSlot::kLeafDic : AttrSlot::kLeafList, area);
  }
  // Whether the `count` pending keys from `base` differ, so they need no lookup on insertion; a large
  // dictionary is left to its own index.
  bool DistinctKeys(size_t base, size_t count) const {
    if (count > 16) return false;
    uint64_t seen = 0;
    for (size_t i = 0; i < count; ++i) {
      const AttrSlot& key = _members[base + 2 * i];
      const uint64_t bit = KeyBit(key);
      if (seen & bit) {
        for (size_t j = 0; j < i; ++j)
          if (SameKey(key, _members[base + 2 * j])) return false;
      }
      seen |= bit;
    }
    return true;
  }
  // One of 64 bits picked by the key's text: keys with different bits differ, so most repeated-key
  // checks need no comparison at all.
  uint64_t KeyBit(const AttrSlot& key) const {
    if (!IsPending(key)) return uint64_t{1} << (key.WordMix() >> 58);
    // A long key (more than 14 bytes): its length and its first and last 8 bytes.
    std::string_view k = PendingText(key);
    uint64_t a, b;
    std::memcpy(&a, k.data(), 8);
    std::memcpy(&b, k.data() + k.size() - 8, 8);
    return uint64_t{1} << (((a ^ (b * 0x9E3779B97F4A7C15ULL) ^ k.size()) * 0xFF51AFD7ED558CCDULL) >> 58);
  }
  std::string_view KeyText(const AttrSlot& s) const { return IsPending(s) ? PendingText(s) : s.TextView(); }
  bool SameKey(const AttrSlot& a, const AttrSlot& b) const {
    if (!IsPending(a) && !IsPending(b)) return a.SameText(b);
    return KeyText(a) == KeyText(b);
  }

  AttrSlot Object(int depth) {
    CheckDepth(depth);
    ++_s.p;
    NeedByte();
    const size_t base = _members.size();
    const size_t textBase = _text.size();
    const size_t leafBase = _leaves.size();
    if (*_s.p == '}') {
      ++_s.p;
    } else {
      for (;;) {
        if (*_s.p != '"') _s.FailUnexpected(_s.p);
        _members.push_back(Text());
        NeedByte();
        if (*_s.p != ':') _s.FailUnexpected(_s.p);
        ++_s.p;
        NeedByte();
        // The value may open containers of its own; they push and pop above this key.
        AttrSlot v = Value(depth);
        _members.push_back(v);
        NeedByte();
        if (*_s.p == ',') {
          ++_s.p;
          NeedByte();
          continue;
        }
        if (*_s.p != '}') _s.FailUnexpected(_s.p);
        ++_s.p;
        break;
      }
    }
    size_t weight = depth > 1 ? LeafWeight(_members, base) : 0;
    if (depth > 1 && (weight || _members.size() == base) && _leaves.size() < UINT32_MAX) {
      // A leaf: repeated keys resolved now, as Set would (last value, first place).
      const size_t offset = _leaves.size();
      uint16_t count = 0;
      uint64_t seen = 0;
      for (size_t i = base; i < _members.size(); i += 2) {
        const AttrSlot& key = _members[i];
        const uint64_t bit = KeyBit(key);
        size_t j = _leaves.size();
        if (seen & bit) {
          j = offset;
          while (j < _leaves.size() && !SameKey(_leaves[j], key)) j += 2;
        }
        seen |= bit;
        if (j < _leaves.size()) {
          weight -= LeafWeight(_leaves[j + 1]) + 1;
          _leaves[j + 1] = _members[i + 1];
        } else {
          _leaves.push_back(_members[i]);
          _leaves.push_back(_members[i + 1]);
          ++count;
        }
      }
      const size_t room = 8 + sizeof(AttrSlot) * 2 * count + RoomOf(_leaves, offset);
      if (room < kLeafRoomMax) {
        _members.resize(base);
        return AttrSlot::PendingLeaf(AttrSlot::kPendingLeafDic, static_cast<uint32_t>(offset),
                                     static_cast<uint32_t>(room), count, static_cast<uint16_t>(weight));
      }
      // Too large for a leaf after all (a long text in it): a node, from the members as they were.
      _leaves.resize(offset);
    }
    char* tail;
    const size_t count = (_members.size() - base) / 2;
    AttrDic* dic = AttrAccess::NewDic(static_cast<uint32_t>(count), RoomOf(_members, base), tail);
    const bool distinct = DistinctKeys(base, count);
    bool plain = true;
    for (size_t i = base; i < _members.size(); i += 2) {
      AttrSlot key = Settle(_members[i], tail);
      AttrSlot value = Settle(_members[i + 1], tail);
      plain = plain && value.GetTag() != AttrSlot::kNode;
      if (distinct)
        AttrAccess::Fill(*dic, key, value);
      else
        AttrAccess::Put(*dic, key, value);
    }
    if (plain) AttrAccess::MarkPlain(*dic);
    _members.resize(base);
    _text.resize(textBase);
    _leaves.resize(leafBase);
    return AttrSlot::AdoptNode(dic);
  }

  AttrSlot Array(int depth) {
    CheckDepth(depth);
    ++_s.p;
    NeedByte();
    const size_t base = _items.size();
    const size_t textBase = _text.size();
    const size_t leafBase = _leaves.size();
    if (*_s.p == ']') {
      ++_s.p;
    } else {
      for (;;) {
        AttrSlot v = Value(depth);
        _items.push_back(v);
        NeedByte();
        if (*_s.p == ',') {
          ++_s.p;
          NeedByte();
          continue;
        }
        if (*_s.p != ']') _s.FailUnexpected(_s.p);
        ++_s.p;
        break;
      }
    }
    const size_t weight = depth > 1 ? LeafWeight(_items, base) : 0;
    const size_t childRoom = RoomOf(_items, base);
    const size_t room = 8 + sizeof(AttrSlot) * (_items.size() - base) + childRoom;
    if (depth > 1 && (weight || _items.size() == base) && room < kLeafRoomMax &&
        _leaves.size() < UINT32_MAX) {
      const size_t offset = _leaves.size();
      const auto count = static_cast<uint16_t>(_items.size() - base);
      _leaves.insert(_leaves.end(), _items.begin() + static_cast<std::ptrdiff_t>(base), _items.end());
      _items.resize(base);
      return AttrSlot::PendingLeaf(AttrSlot::kPendingLeafList, static_cast<uint32_t>(offset),
                                   static_cast<uint32_t>(room), count, static_cast<uint16_t>(weight));
    }
    char* tail;
    AttrList* list = AttrAccess::NewList(static_cast<uint32_t>(_items.size() - base), childRoom, tail);
    bool plain = true;
    for (size_t i = base; i < _items.size(); ++i) {
      AttrSlot item = Settle(_items[i], tail);
      plain = plain && item.GetTag() != AttrSlot::kNode;
      AttrAccess::Fill(*list, item);
    }
    if (plain) AttrAccess::MarkPlain(*list);
    _items.resize(base);
    _text.resize(textBase);
    _leaves.resize(leafBase);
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
  std::vector<AttrSlot>& _items;
  std::vector<AttrSlot>& _members;
  std::string& _text;
  std::vector<AttrSlot>& _leaves;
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
    throw Engyn::SerializationError(ReadErrorMessage(data), std::current_exception());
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
