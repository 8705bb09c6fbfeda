/*
 * Holds a text node's bytes in the node itself, in a heap block it owns or in a document's arena,
 * and converts them to and from numbers and bools. The setters make a text of their value and go
 * through Assign, which replaces the old one. The length and two flag bits share one word, so a
 * plain write of the length clears the flags.
 */
#include "framework/attributes/AttrString.hpp"

#include <cstring>

#include "framework/attributes/AttrNumberFormat.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

namespace {
// `lower` must already be in lower case, since only `a` is folded, and only its ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}
}  // namespace

AttrString::AttrString(Detail::ArenaText t) : AttrValue(AttrValueType::STRING) {
  if (t.text.size() <= kSmall) {
    // A short text is copied even from the arena, because Data() picks the place by size alone: 16
    // bytes lie in the node, 17 stay borrowed.
    Init(t.text);
  } else {
    _u.text = t.text.data();
    _size = t.text.size() | kBorrowed;
  }
  if (t.checked) _size |= kChecked;
}

AttrString::~AttrString() {
  Free();
}

void AttrString::Init(std::string_view v) {
  if (v.size() <= kSmall) {
    // The view may lie in this same small buffer, so the copy must allow overlap.
    if (!v.empty()) std::memmove(_u.small, v.data(), v.size());
  } else {
    char* block = static_cast<char*>(::operator new(v.size()));
    std::memcpy(block, v.data(), v.size());
    _u.text = block;
  }
  _size = v.size();
}

void AttrString::Free() {
  if (Size() > kSmall && !(_size & kBorrowed)) ::operator delete(const_cast<char*>(_u.text));
}

void AttrString::Assign(std::string_view v, bool checked) {
  BeforeChange();
  // The new text may lie in the old one: the old block goes after the copy.
  const bool ownedBlock = Size() > kSmall && !(_size & kBorrowed);
  // Read before Init, which overwrites the union; used below only when it was an owned block.
  const char* oldText = _u.text;
  Init(v);
  if (checked) _size |= kChecked;
  if (ownedBlock) ::operator delete(const_cast<char*>(oldText));
}

AttrPtr<Attr> AttrString::Clone() const {
  return MakeAttr<AttrString>(*this);
}

bool AttrString::ToBool() const {
  std::string_view t = Detail::TrimWhite(Value());
  return EqualsIgnoreCase(t, "true");
}

int32_t AttrString::ToInt() const {
  int32_t v = 0;
  // A text that does not parse gives 0, which a caller cannot tell from a real "0".
  return Detail::ParseInteger(Value(), v) ? v : 0;
}

int64_t AttrString::ToLong() const {
  int64_t v = 0;
  return Detail::ParseInteger(Value(), v) ? v : 0;
}

float AttrString::ToFloat() const {
  float v = 0;
  return Detail::ParseNumber(Value(), v) ? v : 0;
}

double AttrString::ToDouble() const {
  double v = 0;
  return Detail::ParseNumber(Value(), v) ? v : 0;
}

void AttrString::SetBool(bool v) {
  Assign(Engyn::BoolText(v), true);
}
void AttrString::SetInt(int32_t v) {
  Assign(Detail::IntegerText(v), true);
}
void AttrString::SetLong(int64_t v) {
  Assign(Detail::IntegerText(v), true);
}
void AttrString::SetFloat(float v) {
  Assign(Detail::GeneralText(v), true);
}
void AttrString::SetDouble(double v) {
  Assign(Detail::GeneralText(v), true);
}

}  // namespace Lanternfold::Attributes
