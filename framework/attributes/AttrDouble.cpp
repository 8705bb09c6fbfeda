/*
 * Converts a stored double to text, bool and the other number types, and replaces it from any of
 * them. Setters call BeforeChange ahead of the write to _value, an order a new setter has to keep.
 */
#include "framework/attributes/AttrDouble.hpp"

#include <cmath>
#include <limits>

#include "framework/attributes/AttrNumberFormat.hpp"

namespace Lanternfold::Attributes {

std::string AttrDouble::ToString() const {
  return Detail::GeneralText(_value);
}
bool AttrDouble::ToBool() const {
  // The strict comparison makes zero, NaN and the smallest denormal read as false.
  return std::fabs(_value) > std::numeric_limits<double>::denorm_min();
}
int32_t AttrDouble::ToInt() const {
  return Detail::TruncateToInt32(_value);
}
int64_t AttrDouble::ToLong() const {
  return Detail::TruncateToInt64(_value);
}
float AttrDouble::ToFloat() const {
  return Detail::NearestFloat(_value);
}
double AttrDouble::ToDouble() const {
  return _value;
}
void AttrDouble::SetBool(bool v) {
  BeforeChange();
  _value = v ? 1.0 : 0.0;
}
void AttrDouble::SetInt(int32_t v) {
  BeforeChange();
  _value = v;
}
void AttrDouble::SetLong(int64_t v) {
  BeforeChange();
  _value = static_cast<double>(v);
}
void AttrDouble::SetFloat(float v) {
  BeforeChange();
  _value = v;
}
void AttrDouble::SetDouble(double v) {
  BeforeChange();
  _value = v;
}
void AttrDouble::SetString(std::string_view v) {
  BeforeChange();
  double r = 0;
  // Text that does not parse stores 0; the previous number is not kept.
  _value = Detail::ParseDeviceNumber(v, r) ? r : 0.0;
}

}  // namespace Lanternfold::Attributes
