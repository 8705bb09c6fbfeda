/*
 * Converts a stored 32-bit integer to text, bool and the other number types, and replaces it from
 * any of them after calling BeforeChange.
 */
#include "framework/attributes/AttrInt.hpp"

#include "framework/attributes/AttrNumberFormat.hpp"

namespace Lanternfold::Attributes {

std::string AttrInt::ToString() const {
  return Detail::IntegerText(_value);
}
bool AttrInt::ToBool() const {
  return _value != 0;
}
int32_t AttrInt::ToInt() const {
  return _value;
}
int64_t AttrInt::ToLong() const {
  return _value;
}
float AttrInt::ToFloat() const {
  // A float holds 24 significant bits, so 16777217 reads as 16777216.
  return static_cast<float>(_value);
}
double AttrInt::ToDouble() const {
  return _value;
}
void AttrInt::SetBool(bool v) {
  BeforeChange();
  _value = v ? 1 : 0;
}
void AttrInt::SetInt(int32_t v) {
  BeforeChange();
  _value = v;
}
void AttrInt::SetLong(int64_t v) {
  BeforeChange();
  // For example, 4294967297 (2^32 + 1) stores 1.
  _value = static_cast<int32_t>(v);
}  // low 32 bits
void AttrInt::SetFloat(float v) {
  BeforeChange();
  _value = Detail::TruncateToInt32(v);
}
void AttrInt::SetDouble(double v) {
  BeforeChange();
  _value = Detail::TruncateToInt32(v);
}
void AttrInt::SetString(std::string_view v) {
  BeforeChange();
  int32_t r = 0;
  // Text that is not an integer resets the value to 0.
  _value = Detail::ParseInteger(v, r) ? r : 0;
}

}  // namespace Lanternfold::Attributes
