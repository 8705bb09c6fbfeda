#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The project's composite formatter: Format("{0} of {1,5:0.00}", a, b).
// Items: {index[,alignment][:format]}; "{{" and "}}" are literal braces. Numbers take the
// standard items D, E, F, G, N, P, R and X (with an optional precision 0-99) or custom patterns
// ("00", "#,##0.##", "0.0%", "0.00;(0.00);zero", "0.0E+00"); other values ignore the format.
// Midpoints round away from zero, on 15 significant digits for doubles and 7 for floats.
namespace Lanternfold::Utils {

// Separators and signs of a formatting culture. The default is the invariant culture.
struct NumberFormat {
  std::string_view decimalSeparator = ".";
  std::string_view groupSeparator = ",";
  std::string_view negativeSign = "-";
  std::string_view percentSymbol = "%";
  // The standard "P" item writes "12.50 %" when set, "12.50%" otherwise.
  bool percentSpaced = true;

  static const NumberFormat& Invariant();
};

// Texts of the FormatError a bad format string or item raises.
struct FormatErrorText {
  static constexpr const char* InvalidFormat = "Input string was not in a correct format.";
  static constexpr const char* IndexOutOfRange =
      "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
  static constexpr const char* BadFormatSpecifier = "Format specifier was invalid.";
};

// Widest alignment an item may ask for; formats come from localisation files and the server.
inline constexpr size_t MaxFormatWidth = 4096;

template <class T>
concept HasToStringMember = requires(const T& v) {
  { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringFunction = requires(const T& v) {
  { ToString(v) } -> std::convertible_to<std::string>;
};

namespace detail {
template <class T>
constexpr bool IsCharType =
    std::is_same_v<T, char> || std::is_same_v<T, char8_t> || std::is_same_v<T, char16_t> ||
    std::is_same_v<T, char32_t> || std::is_same_v<T, wchar_t>;
template <class T>
constexpr bool IsFormatInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !IsCharType<T>;
}  // namespace detail

// One argument of a format call. It refers to the caller's value and does not own it: build
// it for the call (or keep the referred values alive as long as the argument).
class FormatArg {
 public:
  enum class Kind : uint8_t { Int, UInt, Double, Float, Bool, Char, Text, Custom };

  FormatArg(bool v) : _kind(Kind::Bool) { _v.b = v; }
  template <class T>
  requires detail::IsFormatInteger<T> FormatArg(T v) : _width(static_cast<uint8_t>(sizeof(T))) {
    if constexpr (std::is_signed_v<T>) {
      _kind = Kind::Int;
      _v.i = v;
    } else {
      _kind = Kind::UInt;
      _v.u = v;
    }
  }
  template <class T>
  requires detail::IsCharType<T> FormatArg(T v) : _kind(Kind::Char), _width(static_cast<uint8_t>(sizeof(T))) {
    _v.c = static_cast<char32_t>(v);
  }
  FormatArg(double v) : _kind(Kind::Double) { _v.d = v; }
  FormatArg(float v) : _kind(Kind::Float) { _v.d = v; }
  FormatArg(std::string_view v) : _kind(Kind::Text) { _v.text = {v.data(), v.size()}; }
  FormatArg(const std::string& v) : FormatArg(std::string_view(v)) {}
  // A null pointer prints as the empty text.
  FormatArg(const char* v) : FormatArg(v ? std::string_view(v) : std::string_view()) {}

  // Anything with ToString(), as a member or found next to its type (enums).
  template <class T>
  requires((HasToStringMember<T> ||
            HasToStringFunction<T>)&&!std::is_convertible_v<const T&, std::string_view>) FormatArg(const T& v)
      : _kind(Kind::Custom) {
    _v.custom = {&v, &CallToString<T>};
  }
  // Pointers and shared pointers to such: null prints as the empty text.
  template <class T>
  requires(HasToStringMember<T> || HasToStringFunction<T>) FormatArg(const T* v)
      : _kind(v ? Kind::Custom : Kind::Text) {
    if (v)
      _v.custom = {v, &CallToString<T>};
    else
      _v.text = {"", 0};
  }
  template <class T>
  requires(HasToStringMember<T> || HasToStringFunction<T>) FormatArg(const std::shared_ptr<T>& v)
      : FormatArg(static_cast<const T*>(v.get())) {}

  Kind GetKind() const { return _kind; }

  // Appends the value's text under the item format `spec` (ignored by non-numbers).
  void AppendTo(std::string& out, std::string_view spec, const NumberFormat& nf) const;

 private:
  template <class T>
  static std::string CallToString(const void* p) {
    if constexpr (HasToStringMember<T>)
      return static_cast<const T*>(p)->ToString();
    else
      return ToString(*static_cast<const T*>(p));
  }

  struct TextRef {
    const char* data;
    size_t size;
  };
  struct CustomRef {
    const void* object;
    std::string (*toString)(const void*);
  };
  union Value {
    int64_t i;
    uint64_t u;
    double d;
    bool b;
    char32_t c;
    TextRef text;
    CustomRef custom;
  };

  Value _v{};
  Kind _kind = Kind::Text;
  uint8_t _width = 0;  // bytes of the integer type, for "X" of negative numbers
};

// Appends the formatted text to `out`. Throws Engyn::FormatError with a FormatErrorText.
void FormatTo(std::string& out, const NumberFormat& nf, std::string_view format,
              std::span<const FormatArg> args);
inline void FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  FormatTo(out, NumberFormat::Invariant(), format, args);
}

std::string Format(const NumberFormat& nf, std::string_view format, std::span<const FormatArg> args);
inline std::string Format(std::string_view format, std::span<const FormatArg> args) {
  return Format(NumberFormat::Invariant(), format, args);
}
inline std::string Format(std::string_view format, const std::vector<FormatArg>& args) {
  return Format(format, std::span<const FormatArg>(args));
}
// Texts already made (localised parameters, for instance).
std::string Format(std::string_view format, const std::vector<std::string>& args);

template <class... Args>
std::string Format(const NumberFormat& nf, std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return Format(nf, format, std::span<const FormatArg>());
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return Format(nf, format, std::span<const FormatArg>(list));
  }
}
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(NumberFormat::Invariant(), format, args...);
}

// One value under one item format, as "{0:spec}" would write it: FormatValue(7, "00") is "07".
std::string FormatValue(const FormatArg& value, std::string_view spec = {},
                        const NumberFormat& nf = NumberFormat::Invariant());

}  // namespace Lanternfold::Utils
