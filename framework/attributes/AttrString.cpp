#include "framework/attributes/AttrString.hpp"

#include "framework/attributes/AttrNumberFormat.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view lower) {
  if (a.size() != lower.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}
}  // namespace

AttrPtr<Attr> AttrString::Clone() const {
  return MakeAttr<AttrString>(*this);
}

bool AttrString::ToBool() const {
  std::string_view t = Detail::TrimWhite(_value);
  return EqualsIgnoreCase(t, "true");
}

int32_t AttrString::ToInt() const {
  int32_t v = 0;
  return Detail::ParseInteger(_value, v) ? v : 0;
}

int64_t AttrString::ToLong() const {
  int64_t v = 0;
  return Detail::ParseInteger(_value, v) ? v : 0;
}

float AttrString::ToFloat() const {
  float v = 0;
  return Detail::ParseNumber(_value, v) ? v : 0;
}

double AttrString::ToDouble() const {
  double v = 0;
  return Detail::ParseNumber(_value, v) ? v : 0;
}

void AttrString::SetBool(bool v) {
  _value = Engyn::BoolText(v);
}
void AttrString::SetInt(int32_t v) {
  _value = Detail::IntegerText(v);
}
void AttrString::SetLong(int64_t v) {
  _value = Detail::IntegerText(v);
}
void AttrString::SetFloat(float v) {
  _value = Detail::GeneralText(v);
}
void AttrString::SetDouble(double v) {
  _value = Detail::GeneralText(v);
}

}  // namespace Lanternfold::Attributes
