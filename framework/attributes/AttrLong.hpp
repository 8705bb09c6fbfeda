/*
 * Holds one signed 64-bit integer and converts it to and from other value types; each setter calls
 * BeforeChange() before overwriting the number, even when it stays equal.
 */
#pragma once
#include <cstdint>

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

class AttrLong final : public AttrValue {
 public:
  int64_t Value() const { return _value; }

  AttrPtr<Attr> Clone() const override { return MakeAttr<AttrLong>(_value); }
  std::string ToString() const override;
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
  // Surrounding white space is ignored; text that is no 64-bit integer, such as "12.5", stores 0
  // instead of keeping the old number.
  void SetString(std::string_view v) override;
  AttrObject GetValue() const override { return _value; }

 protected:
  explicit AttrLong(int64_t v = {}) : AttrValue(AttrValueType::LONG), _value(v) {}
  // Builds the base anew as LONG, so only the number comes from o.
  AttrLong(const AttrLong& o) : AttrLong(o._value) {}
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);

 private:
  int64_t _value;
};

}  // namespace Lanternfold::Attributes
