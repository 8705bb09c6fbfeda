#include "framework/attributes/JsonAttrSerializer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/JsonScanner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

namespace {

using Detail::AttrSlot;
using Detail::ScalarRef;

// Writes into a string it grows itself. The cursor is passed and returned by value, so it stays in
// a register: as a member, every byte stored through it (a char store may alias anything) forced it
// back to memory and each write waited on the store of the one before.
class JsonWriter {
 public:
  // Room every write of a fixed size may take without asking: a number, a literal, a short text
  // with its quotes, a separator.
  static constexpr size_t kRoom = 64;
  static_assert(kRoom >= Detail::kNumberTextMax + 2 && kRoom >= 24);

  JsonWriter(bool pretty, bool asciiOnly, size_t sizeHint) : _pretty(pretty), _asciiOnly(asciiOnly) {
    _out.resize(std::max<size_t>(4096, sizeHint + sizeHint / 8));
    _end = _out.data() + _out.size();
  }

  char* Start() { return _out.data(); }
  std::string Finish(char* p) {
    _out.resize(static_cast<size_t>(p - _out.data()));
    return std::move(_out);
  }

  // Room for at least n more bytes from p; the cursor moves when the string grows.
  char* Room(char* p, size_t n) {
    if (static_cast<size_t>(_end - p) >= n) [[likely]]
      return p;
    return Grow(p, n);
  }

  // Node, Slot, Scalar and String(AttrString) need kRoom bytes of room at p.
  char* Node(const Attr* node, int depth, char* p) {
    if (!node) return Raw(p, "null", 4);
    switch (node->AttrType()) {
      case AttrType::VALUE:
        // The kinds a read makes most often, straight from their nodes.
        switch (static_cast<const AttrValue*>(node)->AttrValueType()) {
          case AttrValueType::STRING:
            return String(static_cast<const AttrString*>(node), p);
          case AttrValueType::INT:
            return Integer(p, static_cast<const AttrInt*>(node)->Value());
          case AttrValueType::DOUBLE:
            return Real(p, static_cast<const AttrDouble*>(node)->Value());
          default:
            return Scalar(static_cast<const AttrValue*>(node)->Scalar(), p);
        }
      case AttrType::DICTIONARY:
        return Dic(*static_cast<const AttrDic*>(node), depth, p);
      case AttrType::LIST:
        return List(*static_cast<const AttrList*>(node), depth, p);
    }
    throw Engyn::SerializationError("Unsupported attr type.");
  }

  char* Slot(const AttrSlot& s, int depth, char* p) {
    switch (s.GetTag()) {
      case AttrSlot::kNull:
      case AttrSlot::kEmpty:
        return Raw(p, "null", 4);
      case AttrSlot::kNode:
        return Node(s.NodePtr(), depth, p);
      case AttrSlot::kBool:
        return s.BoolValue() ? Raw(p, "true", 4) : Raw(p, "false", 5);
      case AttrSlot::kInt:
        return Integer(p, s.IntValue());
      case AttrSlot::kLong:
        return Integer(p, s.LongValue());
      case AttrSlot::kFloat:
        return Real(p, s.FloatValue());
      case AttrSlot::kDouble:
        return Real(p, s.DoubleValue());
      case AttrSlot::kLeafList:
        return LeafItems(s, depth, p);
      case AttrSlot::kLeafDic:
        return LeafMembers(s, depth, p);
      default:
        return Text(s, p);
    }
  }

  char* Scalar(const ScalarRef& v, char* p) {
    switch (v.type) {
      case AttrValueType::EMPTY:
        return Raw(p, "null", 4);
      case AttrValueType::STRING:
        return String(v.s, false, p);
      case AttrValueType::BOOL:
        return v.b ? Raw(p, "true", 4) : Raw(p, "false", 5);
      case AttrValueType::INT:
        return Integer(p, v.i);
      case AttrValueType::LONG:
        return Integer(p, v.l);
      case AttrValueType::FLOAT:
        return Real(p, v.f);
      case AttrValueType::DOUBLE:
        return Real(p, v.d);
    }
    throw Engyn::SerializationError("Unsupported attr value type.");
  }

  char* String(const AttrString* s, char* p) {
    const std::string_view v = s->Value();
#if defined(__SSE2__)
    if (!_asciiOnly && v.size() <= AttrString::kInlineMax)
      if (char* q = ShortPlain(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data())), v.size(), p))
        return q;
#endif
    return String(v, s->IsCheckedUtf8(), p);
  }
  // `checked`: the text is known to be valid UTF-8 (the reader checked it). Asks for its own room.
  char* String(std::string_view s, bool checked, char* p) {
    if (_asciiOnly) return StringAscii(s, p);
    const size_t start = static_cast<size_t>(p - _out.data());
    if (char* q = StringFast(s, checked, p)) return q;
    return StringSanitized(s, _out.data() + start);
  }

 private:
  // A text slot (kRoom bytes of room at p); short plain ASCII texts (most keys) are copied as one
  // 16-byte word.
  char* Text(const AttrSlot& s, char* p) {
    const uint8_t n = s.GetTag();
#if defined(__SSE2__)
    // From the words themselves: a slot just read is often still on its way to memory.
    if (!_asciiOnly && n <= AttrSlot::kInlineTextMax)
      if (char* q = ShortPlain(
              _mm_set_epi64x(static_cast<long long>(s.HighWord()), static_cast<long long>(s.LowWord())), n,
              p))
        return q;
#endif
    return String(s.TextView(), s.IsCheckedText(), p);
  }

#if defined(__SSE2__)
  // The first n (at most 16) bytes of x written at p (18 bytes of room) as a text when they are plain
  // ASCII (no quote, backslash or control byte); null, writing nothing, when they are not.
  static char* ShortPlain(__m128i x, size_t n, char* p) {
    const __m128i ctrl = _mm_set1_epi8(0x1F);
    const __m128i m = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
        _mm_cmpeq_epi8(_mm_max_epu8(x, ctrl), ctrl));
    const unsigned special =
        (static_cast<unsigned>(_mm_movemask_epi8(m)) | static_cast<unsigned>(_mm_movemask_epi8(x))) &
        ((1u << n) - 1);
    if (special) return nullptr;
    *p = '"';
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 1), x);
    p[n + 1] = '"';
    return p + n + 2;
  }
#endif

  [[gnu::noinline]] char* Grow(char* p, size_t n) {
    const size_t used = static_cast<size_t>(p - _out.data());
    _out.resize(std::max(_out.size() * 2, used + n + 64));
    _end = _out.data() + _out.size();
    return _out.data() + used;
  }
  // Writes without asking for room: the caller has it.
  static char* Raw(char* p, const char* text, size_t n) {
    std::memcpy(p, text, n);
    return p + n;
  }
  // A line break and the indent, with kRoom bytes of room after it.
  char* NewLine(char* p, int depth) {
    const size_t indent = 2 * static_cast<size_t>(depth);
    p = Room(p, 1 + indent + kRoom);
    *p++ = '\n';
    std::memset(p, ' ', indent);
    return p + indent;
  }

  template <class I>
  static char* Integer(char* p, I v) {
    return std::to_chars(p, p + 24, v).ptr;
  }

  template <class F>
  static char* Real(char* p, F v) {
    if (!std::isfinite(v)) [[unlikely]] {
      if (std::isnan(v)) return Raw(p, "\"NaN\"", 5);
      return v > 0 ? Raw(p, "\"Infinity\"", 10) : Raw(p, "\"-Infinity\"", 11);
    }
    // Whole numbers keep a point so they read back as reals.
    return Detail::FormatRoundTripReal(p, v);
  }

  char* Dic(const AttrDic& dic, int depth, char* p) {
    uint32_t size;
    const Detail::AttrEntry* entries = Detail::AttrAccess::Entries(dic, size);
    return Members(entries, size, depth, p);
  }

  char* List(const AttrList& list, int depth, char* p) {
    return Items(Detail::AttrAccess::Items(list), static_cast<uint32_t>(list.Count()), depth, p);
  }

  // After a key: its separator, with kRoom bytes of room for the value after it.
  char* Colon(char* p) {
    p = Room(p, 2 + kRoom);
    if (_pretty) {
      p[0] = ':';
      p[1] = ' ';
      return p + 2;
    }
    *p = ':';
    return p + 1;
  }
  // Before a child: its comma and (indented) its line, with kRoom bytes of room for it after them.
  char* Before(char* p, bool first, int depth) {
    p = Room(p, 1 + kRoom);
    if (!first) *p++ = ',';
    if (_pretty) p = NewLine(p, depth);
    return p;
  }
  // A container's closer, after its line when indented and not empty.
  char* Close(char* p, char closer, bool empty, int depth) {
    if (_pretty && !empty) p = NewLine(p, depth);
    p = Room(p, 1);
    *p = closer;
    return p + 1;
  }

  char* Members(const Detail::AttrEntry* entries, uint32_t size, int depth, char* p) {
    *p++ = '{';
    bool first = true;
    for (uint32_t i = 0; i < size; ++i) {
      const Detail::AttrEntry& e = entries[i];
      if (e.value.IsFree()) continue;
      p = Before(p, first, depth + 1);
      first = false;
      p = Text(e.key, p);
      p = Slot(e.value, depth + 1, Colon(p));
    }
    return Close(p, '}', first, depth);
  }

  char* LeafItems(const AttrSlot& leaf, int depth, char* p) {
    *p++ = '[';
    const uint32_t n = leaf.LeafCount();
    for (uint32_t i = 0; i < n; ++i) p = Slot(leaf.LeafChild(i), depth + 1, Before(p, i == 0, depth + 1));
    return Close(p, ']', n == 0, depth);
  }

  char* LeafMembers(const AttrSlot& leaf, int depth, char* p) {
    *p++ = '{';
    const uint32_t n = leaf.LeafCount();
    for (uint32_t i = 0; i < n; ++i) {
      p = Text(leaf.LeafChild(2 * i), Before(p, i == 0, depth + 1));
      p = Slot(leaf.LeafChild(2 * i + 1), depth + 1, Colon(p));
    }
    return Close(p, '}', n == 0, depth);
  }

  char* Items(const AttrSlot* items, uint32_t n, int depth, char* p) {
    *p++ = '[';
    for (uint32_t i = 0; i < n; ++i) p = Slot(items[i], depth + 1, Before(p, i == 0, depth + 1));
    return Close(p, ']', n == 0, depth);
  }

  // Bytes that may need an escape: '"', '\\', controls, and the lead bytes of U+0085, U+2028/9.
  static const char* FindEscape(const char* q, const char* e, unsigned& high) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i slash = _mm_set1_epi8('\\');
    const __m128i ctrl = _mm_set1_epi8(0x1F);
    const __m128i c2 = _mm_set1_epi8(static_cast<char>(0xC2));
    const __m128i e2 = _mm_set1_epi8(static_cast<char>(0xE2));
    while (e - q >= 16) {
      __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
      __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, slash)),
                               _mm_or_si128(_mm_cmpeq_epi8(_mm_max_epu8(x, ctrl), ctrl),
                                            _mm_or_si128(_mm_cmpeq_epi8(x, c2), _mm_cmpeq_epi8(x, e2))));
      if (_mm_movemask_epi8(x)) high |= 0x80;
      if (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(m))) return q + __builtin_ctz(mask);
      q += 16;
    }
#endif
    for (; q < e; ++q) {
      unsigned char c = static_cast<unsigned char>(*q);
      if (c == '"' || c == '\\' || c < 0x20 || c == 0xC2 || c == 0xE2) return q;
      high |= c;
    }
    return e;
  }

  // Asks for its own room.
  char* EscapeAscii(unsigned char c, char* p) {
    static const char hex[] = "0123456789abcdef";
    p = Room(p, 6);
    switch (c) {
      case '"':
        return Raw(p, "\\\"", 2);
      case '\\':
        return Raw(p, "\\\\", 2);
      case '\b':
        return Raw(p, "\\b", 2);
      case '\f':
        return Raw(p, "\\f", 2);
      case '\n':
        return Raw(p, "\\n", 2);
      case '\r':
        return Raw(p, "\\r", 2);
      case '\t':
        return Raw(p, "\\t", 2);
      default: {
        const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        return Raw(p, u, 6);
      }
    }
  }

  // Null when the text is not valid UTF-8 (the caller then rewinds and sanitizes).
  char* StringFast(std::string_view s, bool checked, char* p) {
    const char* q = s.data();
    const char* e = q + s.size();
    unsigned high = 0;
    p = Room(p, s.size() + 2);
    *p++ = '"';
    for (;;) {
      const char* stop = FindEscape(q, e, high);
      const size_t n = static_cast<size_t>(stop - q);
      p = Room(p, n + 1);
      std::memcpy(p, q, n);
      p += n;
      q = stop;
      if (q == e) break;
      unsigned char c = static_cast<unsigned char>(*q);
      high |= c;
      if (c == 0xC2 && e - q >= 2 && static_cast<unsigned char>(q[1]) == 0x85) {
        p = Raw(Room(p, 6), "\\u0085", 6);
        q += 2;
      } else if (c == 0xE2 && e - q >= 3 && static_cast<unsigned char>(q[1]) == 0x80 &&
                 (static_cast<unsigned char>(q[2]) == 0xA8 || static_cast<unsigned char>(q[2]) == 0xA9)) {
        p = Raw(Room(p, 6), q[2] == static_cast<char>(0xA8) ? "\\u2028" : "\\u2029", 6);
        q += 3;
      } else if (c >= 0x80) {
        p = Room(p, 1);
        *p++ = static_cast<char>(c);
        ++q;
      } else {
        p = EscapeAscii(c, p);
        ++q;
      }
    }
    p = Room(p, 1);
    *p++ = '"';
    if (checked || !(high & 0x80) || Detail::JsonScanner::ValidUtf8(s.data(), s.size())) return p;
    return nullptr;
  }

  char* StringSanitized(std::string_view s, char* p) {
    p = Room(p, 1);
    *p++ = '"';
    size_t pos = 0;
    char32_t cp;
    std::string piece;
    while (Engyn::Utf8::Next(s, pos, cp)) {
      if (cp < 0x80 && (cp < 0x20 || cp == '"' || cp == '\\')) {
        p = EscapeAscii(static_cast<unsigned char>(cp), p);
      } else if (cp == 0x85 || cp == 0x2028 || cp == 0x2029) {
        p = Raw(Room(p, 6), cp == 0x85 ? "\\u0085" : cp == 0x2028 ? "\\u2028" : "\\u2029", 6);
      } else {
        piece.clear();
        Engyn::Utf8::Append(piece, cp);
        p = Raw(Room(p, piece.size()), piece.data(), piece.size());
      }
    }
    p = Room(p, 1);
    *p++ = '"';
    return p;
  }

  // Printable ASCII as is (quote and backslash escaped); every other code point as \uXXXX with
  // upper-case digits, a surrogate pair beyond the BMP. Invalid UTF-8 reads as U+FFFD.
  char* StringAscii(std::string_view s, char* p) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto unit = [](char* at, unsigned u) {
      const char e[6] = {'\\',        'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                         kHex[u & 15]};
      return Raw(at, e, 6);
    };
    p = Room(p, 1);
    *p++ = '"';
    size_t pos = 0;
    char32_t cp;
    while (Engyn::Utf8::Next(s, pos, cp)) {
      p = Room(p, 12);
      if (cp == '"' || cp == '\\') {
        *p++ = '\\';
        *p++ = static_cast<char>(cp);
      } else if (cp >= 0x20 && cp <= 0x7E) {
        *p++ = static_cast<char>(cp);
      } else if (cp > 0xFFFF) {
        const unsigned v = static_cast<unsigned>(cp) - 0x10000;
        p = unit(p, 0xD800 + (v >> 10));
        p = unit(p, 0xDC00 + (v & 0x3FF));
      } else {
        p = unit(p, static_cast<unsigned>(cp));
      }
    }
    p = Room(p, 1);
    *p++ = '"';
    return p;
  }

  std::string _out;
  char* _end;
  bool _pretty;
  bool _asciiOnly;
};

}  // namespace

std::string JsonAttrSerializer::SerializeString(const AttrPtr<Attr>& attr) const {
  JsonWriter w(_prettyPrint, _asciiOnly, _sizeHint);
  char* p = w.Start();
  if (attr && attr->IsValue()) {
    // A lone value is its text form; only a text is quoted.
    ScalarRef v = static_cast<const AttrValue*>(attr.get())->Scalar();
    if (v.type == AttrValueType::EMPTY) return NullString;
    if (v.type != AttrValueType::STRING) return attr->ToString();
    p = w.String(static_cast<const AttrString*>(attr.get()), w.Room(p, JsonWriter::kRoom));
  } else {
    p = w.Node(attr.get(), 0, w.Room(p, JsonWriter::kRoom));
  }
  std::string text = w.Finish(p);
  _sizeHint = text.size();
  return text;
}

std::vector<uint8_t> JsonAttrSerializer::Serialize(const AttrPtr<Attr>& attr) const {
  std::string text = SerializeString(attr);
  return {text.begin(), text.end()};
}

}  // namespace Lanternfold::Attributes
