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

// Writes into a string it grows itself, through a raw cursor.
class JsonWriter {
 public:
  JsonWriter(bool pretty, bool asciiOnly, size_t sizeHint) : _pretty(pretty), _asciiOnly(asciiOnly) {
    _out.resize(std::max<size_t>(4096, sizeHint + sizeHint / 8));
    _p = _out.data();
    _end = _p + _out.size();
  }

  std::string Finish() {
    _out.resize(static_cast<size_t>(_p - _out.data()));
    return std::move(_out);
  }

  void Node(const Attr* node, int depth) {
    if (!node) return Raw("null", 4);
    switch (node->AttrType()) {
      case AttrType::VALUE:
        // The kinds a read makes most often, straight from their nodes.
        switch (static_cast<const AttrValue*>(node)->AttrValueType()) {
          case AttrValueType::STRING:
            return String(static_cast<const AttrString*>(node));
          case AttrValueType::INT:
            return Integer(static_cast<const AttrInt*>(node)->Value());
          case AttrValueType::DOUBLE:
            return Real(static_cast<const AttrDouble*>(node)->Value());
          default:
            return Scalar(static_cast<const AttrValue*>(node)->Scalar());
        }
      case AttrType::DICTIONARY:
        return Dic(*static_cast<const AttrDic*>(node), depth);
      case AttrType::LIST:
        return List(*static_cast<const AttrList*>(node), depth);
    }
    throw Engyn::SerializationError("Unsupported attr type.");
  }

  void Slot(const AttrSlot& s, int depth) {
    switch (s.GetTag()) {
      case AttrSlot::kNull:
      case AttrSlot::kEmpty:
        return Raw("null", 4);
      case AttrSlot::kNode:
        return Node(s.NodePtr(), depth);
      case AttrSlot::kBool:
        return s.BoolValue() ? Raw("true", 4) : Raw("false", 5);
      case AttrSlot::kInt:
        return Integer(s.IntValue());
      case AttrSlot::kLong:
        return Integer(s.LongValue());
      case AttrSlot::kFloat:
        return Real(s.FloatValue());
      case AttrSlot::kDouble:
        return Real(s.DoubleValue());
      case AttrSlot::kLeafList:
        return LeafItems(s, depth);
      case AttrSlot::kLeafDic:
        return LeafMembers(s, depth);
      default:
        return Text(s);
    }
  }

  // A text slot; short plain ASCII texts (most keys) are copied as one 16-byte word.
  void Text(const AttrSlot& s) {
    const uint8_t n = s.GetTag();
#if defined(__SSE2__)
    // From the words themselves: a slot just read is often still on its way to memory.
    if (!_asciiOnly && n <= AttrSlot::kInlineTextMax &&
        ShortPlain(_mm_set_epi64x(static_cast<long long>(s.HighWord()), static_cast<long long>(s.LowWord())),
                   n))
      return;
#endif
    String(s.TextView(), s.IsCheckedText());
  }

  void Scalar(const ScalarRef& v) {
    switch (v.type) {
      case AttrValueType::EMPTY:
        return Raw("null", 4);
      case AttrValueType::STRING:
        return String(v.s);
      case AttrValueType::BOOL:
        return v.b ? Raw("true", 4) : Raw("false", 5);
      case AttrValueType::INT:
        return Integer(v.i);
      case AttrValueType::LONG:
        return Integer(v.l);
      case AttrValueType::FLOAT:
        return Real(v.f);
      case AttrValueType::DOUBLE:
        return Real(v.d);
    }
    throw Engyn::SerializationError("Unsupported attr value type.");
  }

  void String(const AttrString* s) {
    const std::string_view v = s->Value();
#if defined(__SSE2__)
    if (!_asciiOnly && v.size() <= AttrString::kInlineMax &&
        ShortPlain(_mm_loadu_si128(reinterpret_cast<const __m128i*>(v.data())), v.size()))
      return;
#endif
    String(v, s->IsCheckedUtf8());
  }
  // `checked`: the text is known to be valid UTF-8 (the reader checked it).
  void String(std::string_view s, bool checked = false) {
    if (_asciiOnly) return StringAscii(s);
    size_t start = static_cast<size_t>(_p - _out.data());
    if (!StringFast(s, checked)) {
      _p = _out.data() + start;
      StringSanitized(s);
    }
  }

 private:
#if defined(__SSE2__)
  // The first n (at most 16) bytes of x written as a text when they are plain ASCII (no quote,
  // backslash or control byte); false, writing nothing, when they are not.
  bool ShortPlain(__m128i x, size_t n) {
    const __m128i ctrl = _mm_set1_epi8(0x1F);
    const __m128i m = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
        _mm_cmpeq_epi8(_mm_max_epu8(x, ctrl), ctrl));
    const unsigned special =
        (static_cast<unsigned>(_mm_movemask_epi8(m)) | static_cast<unsigned>(_mm_movemask_epi8(x))) &
        ((1u << n) - 1);
    if (special) return false;
    Ensure(18);
    *_p++ = '"';
    _mm_storeu_si128(reinterpret_cast<__m128i*>(_p), x);
    _p += n;
    *_p++ = '"';
    return true;
  }
#endif

  void Ensure(size_t n) {
    if (static_cast<size_t>(_end - _p) >= n) return;
    size_t used = static_cast<size_t>(_p - _out.data());
    _out.resize(std::max(_out.size() * 2, used + n + 64));
    _p = _out.data() + used;
    _end = _out.data() + _out.size();
  }
  void Raw(const char* text, size_t n) {
    Ensure(n);
    std::memcpy(_p, text, n);
    _p += n;
  }
  void Put(char c) {
    Ensure(1);
    *_p++ = c;
  }
  void NewLine(int depth) {
    Ensure(1 + 2 * static_cast<size_t>(depth));
    *_p++ = '\n';
    std::memset(_p, ' ', 2 * static_cast<size_t>(depth));
    _p += 2 * depth;
  }

  template <class I>
  void Integer(I v) {
    Ensure(24);
    _p = std::to_chars(_p, _p + 24, v).ptr;
  }

  template <class F>
  void Real(F v) {
    if (!std::isfinite(v)) {
      if (std::isnan(v)) return Raw("\"NaN\"", 5);
      return v > 0 ? Raw("\"Infinity\"", 10) : Raw("\"-Infinity\"", 11);
    }
    Ensure(Detail::kNumberTextMax);
    // Whole numbers keep a point so they read back as reals.
    _p = Detail::FormatRoundTripReal(_p, v);
  }

  void Dic(const AttrDic& dic, int depth) {
    uint32_t size;
    const Detail::AttrEntry* entries = Detail::AttrAccess::Entries(dic, size);
    Members(entries, size, depth);
  }

  void List(const AttrList& list, int depth) {
    Items(Detail::AttrAccess::Items(list), static_cast<uint32_t>(list.Count()), depth);
  }

  void Members(const Detail::AttrEntry* entries, uint32_t size, int depth) {
    Put('{');
    bool first = true;
    for (uint32_t i = 0; i < size; ++i) {
      const Detail::AttrEntry& e = entries[i];
      if (e.value.IsFree()) continue;
      if (!first) Put(',');
      first = false;
      if (_pretty) NewLine(depth + 1);
      Text(e.key);
      if (_pretty)
        Raw(": ", 2);
      else
        Put(':');
      Slot(e.value, depth + 1);
    }
    if (_pretty && !first) NewLine(depth);
    Put('}');
  }

  void LeafItems(const AttrSlot& leaf, int depth) {
    Put('[');
    const uint32_t n = leaf.LeafCount();
    for (uint32_t i = 0; i < n; ++i) {
      if (i) Put(',');
      if (_pretty) NewLine(depth + 1);
      Slot(leaf.LeafChild(i), depth + 1);
    }
    if (_pretty && n) NewLine(depth);
    Put(']');
  }

  void LeafMembers(const AttrSlot& leaf, int depth) {
    Put('{');
    const uint32_t n = leaf.LeafCount();
    for (uint32_t i = 0; i < n; ++i) {
      if (i) Put(',');
      if (_pretty) NewLine(depth + 1);
      Text(leaf.LeafChild(2 * i));
      if (_pretty)
        Raw(": ", 2);
      else
        Put(':');
      Slot(leaf.LeafChild(2 * i + 1), depth + 1);
    }
    if (_pretty && n) NewLine(depth);
    Put('}');
  }

  void Items(const AttrSlot* items, uint32_t n, int depth) {
    Put('[');
    for (uint32_t i = 0; i < n; ++i) {
      if (i) Put(',');
      if (_pretty) NewLine(depth + 1);
      Slot(items[i], depth + 1);
    }
    if (_pretty && n) NewLine(depth);
    Put(']');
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

  void EscapeAscii(unsigned char c) {
    static const char hex[] = "0123456789abcdef";
    switch (c) {
      case '"':
        Raw("\\\"", 2);
        return;
      case '\\':
        Raw("\\\\", 2);
        return;
      case '\b':
        Raw("\\b", 2);
        return;
      case '\f':
        Raw("\\f", 2);
        return;
      case '\n':
        Raw("\\n", 2);
        return;
      case '\r':
        Raw("\\r", 2);
        return;
      case '\t':
        Raw("\\t", 2);
        return;
      default: {
        char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
        Raw(u, 6);
      }
    }
  }

  // False when the text is not valid UTF-8 (the caller then rewinds and sanitizes).
  bool StringFast(std::string_view s, bool checked) {
    const char* q = s.data();
    const char* e = q + s.size();
    unsigned high = 0;
    Ensure(s.size() + 2);
    *_p++ = '"';
    for (;;) {
      const char* stop = FindEscape(q, e, high);
      size_t n = static_cast<size_t>(stop - q);
      Ensure(n + 1);
      std::memcpy(_p, q, n);
      _p += n;
      q = stop;
      if (q == e) break;
      unsigned char c = static_cast<unsigned char>(*q);
      high |= c;
      if (c == 0xC2 && e - q >= 2 && static_cast<unsigned char>(q[1]) == 0x85) {
        Raw("\\u0085", 6);
        q += 2;
      } else if (c == 0xE2 && e - q >= 3 && static_cast<unsigned char>(q[1]) == 0x80 &&
                 (static_cast<unsigned char>(q[2]) == 0xA8 || static_cast<unsigned char>(q[2]) == 0xA9)) {
        Raw(q[2] == static_cast<char>(0xA8) ? "\\u2028" : "\\u2029", 6);
        q += 3;
      } else if (c >= 0x80) {
        Put(static_cast<char>(c));
        ++q;
      } else {
        EscapeAscii(c);
        ++q;
      }
    }
    Put('"');
    return checked || !(high & 0x80) || Detail::JsonScanner::ValidUtf8(s.data(), s.size());
  }

  void StringSanitized(std::string_view s) {
    Put('"');
    size_t pos = 0;
    char32_t cp;
    std::string piece;
    while (Engyn::Utf8::Next(s, pos, cp)) {
      if (cp < 0x80 && (cp < 0x20 || cp == '"' || cp == '\\')) {
        EscapeAscii(static_cast<unsigned char>(cp));
      } else if (cp == 0x85 || cp == 0x2028 || cp == 0x2029) {
        Raw(cp == 0x85 ? "\\u0085" : cp == 0x2028 ? "\\u2028" : "\\u2029", 6);
      } else {
        piece.clear();
        Engyn::Utf8::Append(piece, cp);
        Raw(piece.data(), piece.size());
      }
    }
    Put('"');
  }

  // Printable ASCII as is (quote and backslash escaped); every other code point as \uXXXX with
  // upper-case digits, a surrogate pair beyond the BMP. Invalid UTF-8 reads as U+FFFD.
  void StringAscii(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto unit = [this](unsigned u) {
      const char e[6] = {'\\',        'u', kHex[(u >> 12) & 15], kHex[(u >> 8) & 15], kHex[(u >> 4) & 15],
                         kHex[u & 15]};
      Raw(e, 6);
    };
    Put('"');
    size_t pos = 0;
    char32_t cp;
    while (Engyn::Utf8::Next(s, pos, cp)) {
      if (cp == '"' || cp == '\\') {
        Put('\\');
        Put(static_cast<char>(cp));
      } else if (cp >= 0x20 && cp <= 0x7E) {
        Put(static_cast<char>(cp));
      } else if (cp > 0xFFFF) {
        const unsigned v = static_cast<unsigned>(cp) - 0x10000;
        unit(0xD800 + (v >> 10));
        unit(0xDC00 + (v & 0x3FF));
      } else {
        unit(static_cast<unsigned>(cp));
      }
    }
    Put('"');
  }

  std::string _out;
  char* _p;
  char* _end;
  bool _pretty;
  bool _asciiOnly;
};

}  // namespace

std::string JsonAttrSerializer::SerializeString(const AttrPtr<Attr>& attr) const {
  JsonWriter w(_prettyPrint, _asciiOnly, _sizeHint);
  if (attr && attr->IsValue()) {
    // A lone value is its text form; only a text is quoted.
    ScalarRef v = static_cast<const AttrValue*>(attr.get())->Scalar();
    if (v.type == AttrValueType::EMPTY) return NullString;
    if (v.type != AttrValueType::STRING) return attr->ToString();
    w.String(static_cast<const AttrString*>(attr.get()));
  } else {
    w.Node(attr.get(), 0);
  }
  std::string text = w.Finish();
  _sizeHint = text.size();
  return text;
}

std::vector<uint8_t> JsonAttrSerializer::Serialize(const AttrPtr<Attr>& attr) const {
  std::string text = SerializeString(attr);
  return {text.begin(), text.end()};
}

}  // namespace Lanternfold::Attributes
