/*
 * Declares the tree node that holds one float and answers the value interface's conversions and
 * setters from it; the constructors are protected, so nodes come from MakeAttr.
 */
#pragma once
#include <cstdint>

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

class AttrFloat final : public AttrValue {
 public:
  float Value() const { return _value; }

  AttrPtr<Attr> Clone() const override { return MakeAttr<AttrFloat>(_value); }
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
  explicit AttrFloat(float v = {}) : AttrValue(AttrValueType::FLOAT), _value(v) {}
  // Delegates to the value constructor, so only the number is taken from the source and the base
  // part starts fresh.
  AttrFloat(const AttrFloat& o) : AttrFloat(o._value) {}
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);

 private:
  float _value;
};

}  // namespace Lanternfold::Attributes
