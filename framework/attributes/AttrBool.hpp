/*
 * Holds one boolean as a value node of the attribute tree, made through MakeAttr because its
 * constructors are protected. The conversions override AttrValue's, so callers can read or set it
 * without knowing the stored type.
 */
#pragma once
#include <cstdint>

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

class AttrBool final : public AttrValue {
 public:
  // The texts SetString compares with.
  static constexpr const char* TrueString = "true";
  static constexpr const char* FalseString = "false";
  static constexpr const char* ZeroString = "0";

  bool Value() const { return _value; }

  AttrPtr<Attr> Clone() const override { return MakeAttr<AttrBool>(_value); }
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
  void SetString(std::string_view v) override;
  AttrObject GetValue() const override { return _value; }

 protected:
  explicit AttrBool(bool v = {}) : AttrValue(AttrValueType::BOOL), _value(v) {}
  // Attr itself can't be copied, so only the value is taken over: the copy starts with its own
  // count and its own arena and view marks.
  AttrBool(const AttrBool& o) : AttrBool(o._value) {}
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);

 private:
  bool _value;
};

}  // namespace Lanternfold::Attributes
