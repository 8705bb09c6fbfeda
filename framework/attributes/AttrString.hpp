#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

namespace Detail {
// A text a node made on a read of a document may refer to where it lies: bytes of the document's
// arena, which the node keeps alive.
struct ArenaText {
  std::string_view text;
  bool checked = false;  // the JSON reader checked it as UTF-8
};
// A text of up to 14 bytes inside a container's slot, with 16 readable bytes at `bytes`.
struct InlineText {
  const char* bytes;
  uint8_t size;
};
// A text known to be valid UTF-8 (the JSON reader checked it), copied into the node.
struct CheckedText {
  std::string_view text;
};
}  // namespace Detail

class AttrString final : public AttrValue {
 public:
  ~AttrString() override;

  std::string_view Value() const { return {Data(), Size()}; }
  // A text of up to this many bytes lies in the node, which has 16 readable bytes at Value().data().
  static constexpr size_t kInlineMax = 16;
  // The text is known to be valid UTF-8: the JSON reader checked it, or the node made it (a number's
  // or a bool's text), or it was copied from such a text. A writer need not check it again.
  bool IsCheckedUtf8() const { return (_size & kChecked) != 0; }

  AttrPtr<Attr> Clone() const override;
  std::string ToString() const override { return std::string(Value()); }
  void AppendToStringBuilder(std::string& b) const override { b += Value(); }
  // "true"/"false" in any letter case, white space around allowed; anything else is false.
  bool ToBool() const override;
  int32_t ToInt() const override;
  int64_t ToLong() const override;
  float ToFloat() const override;
  double ToDouble() const override;
  void SetBool(bool v) override;
  void SetInt(int32_t v) override;
  void SetLong(int64_t v) override;
  void SetFloat(float v) override;
  void SetDouble(double v) override;
  void SetString(std::string_view v) override { Assign(v); }
  AttrObject GetValue() const override { return std::string(Value()); }

 protected:
  explicit AttrString(std::string_view v = {}) : AttrValue(AttrValueType::STRING) { Init(v); }
  explicit AttrString(const std::string& v) : AttrString(std::string_view(v)) {}
  explicit AttrString(const char* v) : AttrString(std::string_view(v ? v : "")) {}
  explicit AttrString(Detail::ArenaText t);
  explicit AttrString(Detail::InlineText t) : AttrValue(AttrValueType::STRING), _size(t.size) {
    std::memcpy(_u.small, t.bytes, kSmall);
  }
  explicit AttrString(Detail::CheckedText t) : AttrString(t.text) { _size |= kChecked; }
  AttrString(const AttrString& o) : AttrString(o.Value()) { _size |= o._size & kChecked; }
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);

 private:
  // Up to this many bytes live in the node; a longer text in a block the node owns, or in the arena.
  static constexpr size_t kSmall = kInlineMax;
  static constexpr uint64_t kBorrowed = uint64_t{1} << 63;
  static constexpr uint64_t kChecked = uint64_t{1} << 62;

  size_t Size() const { return static_cast<size_t>(_size & ~(kBorrowed | kChecked)); }
  const char* Data() const { return Size() <= kSmall ? _u.small : _u.text; }
  void Init(std::string_view v);
  void Assign(std::string_view v, bool checked = false);
  void Free();

  union {
    char small[kSmall];
    const char* text;
  } _u;
  uint64_t _size = 0;  // the top bit: the long text is not the node's own; the next: kChecked
};

}  // namespace Lanternfold::Attributes
