/*
 * Reads and writes a boolean through the other scalar types: reads give 1 or 0 or a text, writes
 * reduce the given value to true or false. The setters call BeforeChange first, so a node that is
 * a view becomes its container's kept node before its value changes.
 */
#include "framework/attributes/AttrBool.hpp"

#include <cmath>
#include <limits>

#include "framework/attributes/AttrNumberFormat.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

std::string AttrBool::ToString() const {
  return Engyn::BoolText(_value);
}
bool AttrBool::ToBool() const {
  return _value;
}
int32_t AttrBool::ToInt() const {
  return _value ? 1 : 0;
}
int64_t AttrBool::ToLong() const {
  return _value ? 1 : 0;
}
float AttrBool::ToFloat() const {
  return _value ? 1.0f : 0.0f;
}
double AttrBool::ToDouble() const {
  return _value ? 1.0 : 0.0;
}
void AttrBool::SetBool(bool v) {
  BeforeChange();
  _value = v;
}
void AttrBool::SetInt(int32_t v) {
  BeforeChange();
  _value = v != 0;
}
void AttrBool::SetLong(int64_t v) {
  BeforeChange();
  _value = v != 0;
}
void AttrBool::SetFloat(float v) {
  BeforeChange();
  // The test is strict, so zero and the smallest denormal give false, and so does NaN, which fails
  // the comparison; -0.5 gives true.
  _value = std::fabs(v) > std::numeric_limits<float>::denorm_min();
}
void AttrBool::SetDouble(double v) {
  BeforeChange();
  _value = std::fabs(v) > std::numeric_limits<double>::denorm_min();
}

// Case-sensitive: "false", "0" and the empty text are false, any other text is true.
void AttrBool::SetString(std::string_view v) {
  BeforeChange();
  std::string_view t = Detail::TrimWhite(v);
  // No case folding: "False" and "0.0" match none of the texts and so give true.
  if (t == TrueString)
    _value = true;
  else
    _value = !(t.empty() || t == FalseString || t == ZeroString);
}

}  // namespace Lanternfold::Attributes
