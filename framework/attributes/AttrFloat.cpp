/*
 * Converts a stored float to text, bool and the other number types, and replaces it from any of
 * them, calling BeforeChange ahead of the write.
 */
#include "framework/attributes/AttrFloat.hpp"

#include <cmath>
#include <limits>

#include "framework/attributes/AttrNumberFormat.hpp"

namespace Lanternfold::Attributes {

std::string AttrFloat::ToString() const {
  return Detail::GeneralText(_value);
}
bool AttrFloat::ToBool() const {
  // Strictly greater, so zero, NaN and the smallest float denormal read as false.
  return std::fabs(_value) > std::numeric_limits<float>::denorm_min();
}
int32_t AttrFloat::ToInt() const {
  return Detail::TruncateToInt32(_value);
}
int64_t AttrFloat::ToLong() const {
  return Detail::TruncateToInt64(_value);
}
float AttrFloat::ToFloat() const {
  return _value;
}
double AttrFloat::ToDouble() const {
  return _value;
}
void AttrFloat::SetBool(bool v) {
  BeforeChange();
  _value = v ? 1.0f : 0.0f;
}
void AttrFloat::SetInt(int32_t v) {
  BeforeChange();
  // Past 24 significant bits the integer is rounded: 16777217 is stored as 16777216.
  _value = static_cast<float>(v);
}
void AttrFloat::SetLong(int64_t v) {
  BeforeChange();
  _value = static_cast<float>(v);
}
void AttrFloat::SetFloat(float v) {
  BeforeChange();
  _value = v;
}
void AttrFloat::SetDouble(double v) {
  BeforeChange();
  _value = Detail::NearestFloat(v);
}
void AttrFloat::SetString(std::string_view v) {
  BeforeChange();
  float r = 0;
  // Failed parsing overwrites the old number with 0.
  _value = Detail::ParseDeviceNumber(v, r) ? r : 0.0f;
}

}  // namespace Lanternfold::Attributes
