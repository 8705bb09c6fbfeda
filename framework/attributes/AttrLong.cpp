#include "framework/attributes/AttrLong.hpp"

#include "framework/attributes/AttrNumberFormat.hpp"

namespace Lanternfold::Attributes {

std::string AttrLong::ToString() const {
  return Detail::IntegerText(_value);
}
bool AttrLong::ToBool() const {
  return _value != 0;
}
int32_t AttrLong::ToInt() const {
  return static_cast<int32_t>(_value);
}  // low 32 bits
int64_t AttrLong::ToLong() const {
  return _value;
}
float AttrLong::ToFloat() const {
  return static_cast<float>(_value);
}
double AttrLong::ToDouble() const {
  return static_cast<double>(_value);
}
void AttrLong::SetBool(bool v) {
  BeforeChange();
  _value = v ? 1 : 0;
}
void AttrLong::SetInt(int32_t v) {
  BeforeChange();
  _value = v;
}
void AttrLong::SetLong(int64_t v) {
  BeforeChange();
  _value = v;
}
// A float saturates at the 32-bit range (3e9 stores 2147483647), a double at the 64-bit one:
// values already saved and sent were made this way, so the same input keeps the same number.
void AttrLong::SetFloat(float v) {
  BeforeChange();
  _value = Detail::TruncateToInt32(v);
}
void AttrLong::SetDouble(double v) {
  BeforeChange();
  _value = Detail::TruncateToInt64(v);
}
void AttrLong::SetString(std::string_view v) {
  BeforeChange();
  int64_t r = 0;
  _value = Detail::ParseInteger(v, r) ? r : 0;
}

}  // namespace Lanternfold::Attributes
