#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/attributes/Attr.hpp"

namespace Lanternfold::Attributes {

// A value as a loosely typed object: nothing, or the text, bool, 32-bit, 64-bit, float or double.
using AttrObject = std::variant<std::monostate, std::string, bool, int32_t, int64_t, float, double>;

namespace Detail {
// A scalar read without making a node: from a value node or from a container's inline child.
struct ScalarRef {
  AttrValueType type = AttrValueType::EMPTY;
  union {
    bool b;
    int32_t i;
    int64_t l;
    float f;
    double d = 0;
  };
  std::string_view s;
};
bool ScalarEquals(const ScalarRef& a, const ScalarRef& b);
int32_t ScalarHash(const ScalarRef& v);
void AppendScalarText(std::string& out, const ScalarRef& v);
// The text hash of hash codes and of dictionary lookups.
uint32_t TextHash(std::string_view text);
}  // namespace Detail

// Base of the seven value kinds. Conversions and setters keep the node's kind (tables of the tree).
class AttrValue : public Attr {
 public:
  Attributes::AttrValueType AttrValueType() const {
    return static_cast<Attributes::AttrValueType>(ValueTypeByte());
  }

  virtual bool ToBool() const = 0;
  virtual int32_t ToInt() const = 0;
  virtual int64_t ToLong() const = 0;
  virtual float ToFloat() const = 0;
  virtual double ToDouble() const = 0;
  virtual void SetBool(bool v) = 0;
  virtual void SetInt(int32_t v) = 0;
  virtual void SetLong(int64_t v) = 0;
  virtual void SetFloat(float v) = 0;
  virtual void SetDouble(double v) = 0;
  virtual void SetString(std::string_view v) = 0;
  virtual AttrObject GetValue() const = 0;

  // T int32_t, bool, float, double, int64_t, std::string or AttrObject (GetValue unchanged).
  template <class T>
  T ToValue() const;

  void AppendToStringBuilder(std::string& b) const override { Detail::AppendScalarText(b, Scalar()); }
  int32_t GetHashCode() const override;
  // The kind and value without a virtual call.
  Detail::ScalarRef Scalar() const;

 protected:
  explicit AttrValue(Attributes::AttrValueType type) : Attr(AttrType::VALUE, static_cast<uint8_t>(type)) {}
};

inline AttrPtr<AttrValue> Attr::AsValue() const {
  if (IsValue()) return AttrPtr<AttrValue>(static_cast<AttrValue*>(const_cast<Attr*>(this)));
  return OtherAsValue();
}

template <class T>
T AttrValue::ToValue() const {
  if constexpr (std::is_same_v<T, int32_t>)
    return ToInt();
  else if constexpr (std::is_same_v<T, bool>)
    return ToBool();
  else if constexpr (std::is_same_v<T, float>)
    return ToFloat();
  else if constexpr (std::is_same_v<T, double>)
    return ToDouble();
  else if constexpr (std::is_same_v<T, int64_t>)
    return ToLong();
  else if constexpr (std::is_same_v<T, std::string>)
    return ToString();
  else if constexpr (std::is_same_v<T, AttrObject>)
    return GetValue();
  else
    static_assert(!sizeof(T),
                  "ToValue supports int32_t, bool, float, double, int64_t, std::string, AttrObject");
}

// Operands a value compares with: numbers, bool and texts.
template <class U>
concept AttrOperand = !std::is_null_pointer_v<U> &&
                      (std::is_arithmetic_v<U> || std::is_convertible_v<const U&, std::string_view>);

namespace Detail {
template <class U>
bool CompareValue(const AttrValue& v, const U& u) {
  if constexpr (std::is_same_v<U, bool>) {
    return v.ToBool() == u;
  } else if constexpr (std::is_same_v<U, float>) {
    return std::fabs(v.ToFloat() - u) < std::numeric_limits<float>::denorm_min();
  } else if constexpr (std::is_floating_point_v<U>) {
    return std::fabs(v.ToDouble() - static_cast<double>(u)) < std::numeric_limits<double>::denorm_min();
  } else if constexpr (std::is_integral_v<U>) {
    if constexpr (sizeof(U) < 4 || (sizeof(U) == 4 && std::is_signed_v<U>))
      return v.ToInt() == u;
    else
      return v.ToLong() == static_cast<int64_t>(u);  // signed 64-bit or unsigned 32-bit
  } else {
    return v.ToString() == std::string_view(u);
  }
}
// Unsigned 64-bit operands are not supported: == and != are both false.
template <class U>
constexpr bool kUnsupportedOperand = std::is_integral_v<U>&& std::is_unsigned_v<U> && sizeof(U) == 8;
}  // namespace Detail

template <AttrOperand U>
bool operator==(const AttrValue& v, const U& u) {
  if constexpr (Detail::kUnsupportedOperand<U>)
    return false;
  else
    return Detail::CompareValue(v, u);
}
template <AttrOperand U>
bool operator!=(const AttrValue& v, const U& u) {
  if constexpr (Detail::kUnsupportedOperand<U>)
    return false;
  else
    return !Detail::CompareValue(v, u);
}
// On a handle; a null handle equals nothing.
template <class T, AttrOperand U>
requires std::is_base_of_v<AttrValue, T>
bool operator==(const AttrPtr<T>& v, const U& u) {
  return v && *v == u;
}
template <class T, AttrOperand U>
requires std::is_base_of_v<AttrValue, T>
bool operator!=(const AttrPtr<T>& v, const U& u) {
  if constexpr (Detail::kUnsupportedOperand<U>)
    return false;
  else
    return !v || *v != u;
}

}  // namespace Lanternfold::Attributes
