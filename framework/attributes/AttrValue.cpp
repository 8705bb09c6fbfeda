/*
 * Gives scalar values one shared way to be compared, hashed and written as text. Scalar() puts a
 * node's kind and value into a ScalarRef, and the functions in Detail switch on that kind, so they
 * also serve a value that has no node. Values that ScalarEquals calls equal must get the same
 * ScalarHash, so a change to one rule has to be matched in the other.
 */
#include "framework/attributes/AttrValue.hpp"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

int32_t AttrValue::GetHashCode() const {
  return Detail::ScalarHash(Scalar());
}

// The casts are unchecked, so the kind given to the constructor must match the concrete class. For
// a text the result is a view of the node's own storage, good only until the text changes or the
// node goes.
Detail::ScalarRef AttrValue::Scalar() const {
  Detail::ScalarRef r;
  r.type = AttrValueType();
  switch (r.type) {
    case AttrValueType::EMPTY:
      break;
    case AttrValueType::STRING:
      r.s = static_cast<const AttrString*>(this)->Value();
      break;
    case AttrValueType::BOOL:
      r.b = static_cast<const AttrBool*>(this)->Value();
      break;
    case AttrValueType::INT:
      r.i = static_cast<const AttrInt*>(this)->Value();
      break;
    case AttrValueType::LONG:
      r.l = static_cast<const AttrLong*>(this)->Value();
      break;
    case AttrValueType::FLOAT:
      r.f = static_cast<const AttrFloat*>(this)->Value();
      break;
    case AttrValueType::DOUBLE:
      r.d = static_cast<const AttrDouble*>(this)->Value();
      break;
  }
  return r;
}

// One node made on the first call and shared by all callers.
const AttrPtr<AttrValue>& AttrEmpty::Shared() {
  static const AttrPtr<AttrValue> shared = MakeAttr<AttrEmpty>();
  return shared;
}

namespace Detail {

bool ScalarEquals(const ScalarRef& a, const ScalarRef& b) {
  // Kinds are not converted: an INT 1 and a LONG 1 differ.
  if (a.type != b.type) return false;
  switch (a.type) {
    case AttrValueType::EMPTY:
      return true;
    case AttrValueType::STRING:
      return a.s == b.s;
    case AttrValueType::BOOL:
      return a.b == b.b;
    case AttrValueType::INT:
      return a.i == b.i;
    case AttrValueType::LONG:
      return a.l == b.l;
    // Closer than the smallest positive number: equal numbers, 0 equal to -0, NaN and the
    // infinities equal to nothing.
    case AttrValueType::FLOAT:
      return std::fabs(a.f - b.f) < std::numeric_limits<float>::denorm_min();
    case AttrValueType::DOUBLE:
      return std::fabs(a.d - b.d) < std::numeric_limits<double>::denorm_min();
  }
  return false;
}

uint32_t TextHash(std::string_view text) {
  // Eight bytes a step, each mixed by a multiply; the hash only lives in memory.
  const size_t n = text.size();
  // The length goes into the start value because the tail below is padded with zeros: "a" and "a"
  // with a zero byte after it would otherwise mix the same word.
  uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
  size_t i = 0;
  for (uint64_t w; i + 8 <= n; i += 8) {
    std::memcpy(&w, text.data() + i, 8);
    h = (h ^ w) * 0xFF51AFD7ED558CCDULL;
    h ^= h >> 32;
  }
  // The last 1 to 7 bytes, in a word cleared first. A text of 19 bytes takes two full steps and
  // leaves 3 bytes here.
  if (i < n) {
    uint64_t w = 0;
    std::memcpy(&w, text.data() + i, n - i);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ULL;
  }
  h ^= h >> 29;
  return static_cast<uint32_t>(h);
}

int32_t ScalarHash(const ScalarRef& v) {
  uint32_t h = 0;
  switch (v.type) {
    case AttrValueType::EMPTY:
      return 0;
    case AttrValueType::STRING:
      h = TextHash(v.s);
      break;
    case AttrValueType::BOOL:
      h = v.b ? 1 : 0;
      break;
    case AttrValueType::INT:
      h = static_cast<uint32_t>(v.i);
      break;
    case AttrValueType::LONG:
      // Both halves count: 5 gives 5, while -1 has all bits set in each half and gives 0.
      h = static_cast<uint32_t>(v.l) ^ static_cast<uint32_t>(static_cast<uint64_t>(v.l) >> 32);
      break;
    case AttrValueType::FLOAT:
      // 0 and -0 compare equal but have different bits, so both must hash as 0.
      h = v.f == 0 ? 0 : std::bit_cast<uint32_t>(v.f);
      break;
    case AttrValueType::DOUBLE: {
      uint64_t bits = v.d == 0 ? 0 : std::bit_cast<uint64_t>(v.d);
      h = static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32);
      break;
    }
  }
  // The kind is mixed in, so a BOOL true and an INT 1, both 1 up to here, end with different
  // hashes.
  return static_cast<int32_t>(static_cast<uint32_t>(v.type) ^ h);
}

void AppendScalarText(std::string& out, const ScalarRef& v) {
  switch (v.type) {
    case AttrValueType::EMPTY:
      break;
    case AttrValueType::STRING:
      out += v.s;
      break;
    case AttrValueType::BOOL:
      out += Engyn::BoolText(v.b);
      break;
    case AttrValueType::INT:
      AppendInteger(out, v.i);
      break;
    case AttrValueType::LONG:
      AppendInteger(out, v.l);
      break;
    case AttrValueType::FLOAT:
      AppendGeneral(out, v.f);
      break;
    case AttrValueType::DOUBLE:
      AppendGeneral(out, v.d);
      break;
  }
}

}  // namespace Detail
}  // namespace Lanternfold::Attributes
