#pragma once
#include <string>

#include "framework/attributes/AttrValue.hpp"

namespace Lanternfold::Attributes {

class AttrString final : public AttrValue {
 public:
  const std::string& Value() const { return _value; }

  AttrPtr<Attr> Clone() const override;
  std::string ToString() const override { return _value; }
  void AppendToStringBuilder(std::string& b) const override { b += _value; }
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
  void SetString(std::string_view v) override { _value.assign(v); }
  AttrObject GetValue() const override { return _value; }

 protected:
  explicit AttrString(std::string v = {}) : AttrValue(AttrValueType::STRING), _value(std::move(v)) {}
  explicit AttrString(std::string_view v) : AttrString(std::string(v)) {}
  explicit AttrString(const char* v) : AttrString(std::string(v ? v : "")) {}
  AttrString(const AttrString& o) : AttrString(o._value) {}
  template <class U, class... A>
  friend AttrPtr<U> MakeAttr(A&&...);

 private:
  std::string _value;
};

}  // namespace Lanternfold::Attributes
