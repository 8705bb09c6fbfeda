#pragma once
#include <charconv>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

// One enumerator of a described enumeration: its value, its name and its description texts
// (the first one counts for GetDescription).
template <class T>
struct EnumEntry {
  T Value;
  std::string_view Name;
  std::vector<std::string_view> Descriptions;
};

template <class T>
using EnumTable = std::vector<EnumEntry<T>>;

// Enumerations declared with ORLATH_DESCRIBED_ENUM carry their enumerators' names and
// descriptions, found next to the type:
//
//   #define LANGUAGE_CODE_VALUES(X)
//     X(EnglishIdentifier, 0, "en")
//     X(Unnamed, 40)              // no description
//   ORLATH_DESCRIBED_ENUM(LanguageCode, int32_t, LANGUAGE_CODE_VALUES)
//
//   EnumUtils<LanguageCode>::GetDescription(LanguageCode::EnglishIdentifier)  // "en"
//   EnumUtils<LanguageCode>::FromDescription("en")                           // EnglishIdentifier
template <class T>
class EnumUtils {
  static_assert(std::is_enum_v<T>);

 public:
  // The enumerators in declaration order.
  static const EnumTable<T>& Entries() { return DescribeEnum(static_cast<T*>(nullptr)); }

  // The first description of the value's enumerator; `defDesc` for a value without an enumerator
  // of its own (an undefined number, a combination of flags) or an enumerator without one.
  static std::string_view GetDescription(T value, std::string_view defDesc = {}) {
    for (const auto& e : Entries()) {
      if (e.Value == value) return e.Descriptions.empty() ? defDesc : e.Descriptions.front();
    }
    return defDesc;
  }

  // The first enumerator, in declaration order, carrying exactly this description (case matters);
  // the zero value when none does.
  static T FromDescription(std::string_view description) {
    for (const auto& e : Entries()) {
      for (const auto& d : e.Descriptions) {
        if (d == description) return e.Value;
      }
    }
    return static_cast<T>(0);
  }

  // The enumerator's name; the decimal number for a value without one.
  static std::string GetName(T value) {
    for (const auto& e : Entries()) {
      if (e.Value == value) return std::string(e.Name);
    }
    char buffer[24];
    auto r = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::underlying_type_t<T>>(value));
    return std::string(buffer, r.ptr);
  }

  static bool IsDefined(T value) {
    for (const auto& e : Entries()) {
      if (e.Value == value) return true;
    }
    return false;
  }
};

namespace detail {
// Logs that no enumerator of the type has that text (it comes from saves and data files).
void ReportEnumNotFound(std::string_view typeName, std::string_view text);
}  // namespace detail

// An enumerator by its name, ignoring (ASCII) case, or by the decimal number of a declared
// enumerator; false for an empty text, and false with an error logged for any other text
// (an undeclared number included: no code handles such a value).
template <class T>
[[nodiscard]] bool TryParseEnum(T& value, std::string_view text) {
  if (text.empty()) return false;
  for (const auto& entry : EnumUtils<T>::Entries()) {
    if (StringUtils::EqualsIgnoreCase(entry.Name, text)) {
      value = entry.Value;
      return true;
    }
  }
  using U = std::underlying_type_t<T>;
  U number{};
  std::string_view digits = text.front() == '+' ? text.substr(1) : text;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (!digits.empty() && ec == std::errc() && end == digits.data() + digits.size() &&
      EnumUtils<T>::IsDefined(static_cast<T>(number))) {
    value = static_cast<T>(number);
    return true;
  }
  detail::ReportEnumNotFound(Engyn::TypeOf<T>().FullName(), text);
  return false;
}

}  // namespace Lanternfold::Utils

#define ORLATH_ENUM_DECLARE_MEMBER(name, value, ...) name = value,
#define ORLATH_ENUM_TABLE_ROW(name, value, ...) {EnumType::name, #name, {__VA_ARGS__}},

#define ORLATH_DESCRIBED_ENUM_IMPL(Name, Underlying, LIST, FnPrefix)                       \
  enum class Name : Underlying { LIST(ORLATH_ENUM_DECLARE_MEMBER) };                       \
  FnPrefix const ::Lanternfold::Utils::EnumTable<Name>& DescribeEnum(Name*) {              \
    using EnumType = Name;                                                                 \
    static const ::Lanternfold::Utils::EnumTable<Name> table{LIST(ORLATH_ENUM_TABLE_ROW)}; \
    return table;                                                                          \
  }                                                                                        \
  FnPrefix std::string ToString(Name value) {                                              \
    return ::Lanternfold::Utils::EnumUtils<Name>::GetName(value);                          \
  }

// Declares `enum class Name : Underlying` from the X-macro list, with its table (for EnumUtils)
// and a ToString giving the enumerator's name (for Format and logs). At namespace scope.
#define ORLATH_DESCRIBED_ENUM(Name, Underlying, LIST) \
  ORLATH_DESCRIBED_ENUM_IMPL(Name, Underlying, LIST, inline)
// The same inside a class.
#define ORLATH_DESCRIBED_NESTED_ENUM(Name, Underlying, LIST) \
  ORLATH_DESCRIBED_ENUM_IMPL(Name, Underlying, LIST, friend inline)
