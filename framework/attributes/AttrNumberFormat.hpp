#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number texts of the attribute tree: the general form of its text form, the round-trip form of its
// JSON writer, and the number parses of its conversions. Locale-free; to_chars/from_chars underneath.
namespace Lanternfold::Attributes::Detail {

// Enough for any text below ("-1.2345678901234567E-308").
constexpr size_t kNumberTextMax = 32;

// The nearest decimal of at most `precision` significant digits, trailing zeros dropped; the exponent
// form ("1E+20", "1.5E-05") below 1E-4 or from 10^precision on; "NaN", "Infinity", "-Infinity".
char* FormatGeneral(char* out, double value, int precision);
char* FormatGeneral(char* out, float value, int precision);
// The 15-digit general form when it reads back as the same double, else the 17-digit form
// (7 and 9 digits for a float). Finite values only. `out` needs kNumberTextMax bytes of room: the
// bytes past the returned end may be overwritten.
char* FormatRoundTrip(char* out, double value);
char* FormatRoundTrip(char* out, float value);
// The same with ".0" after a whole number, so it reads back as a real (the JSON writer's form).
char* FormatRoundTripReal(char* out, double value);
char* FormatRoundTripReal(char* out, float value);

void AppendGeneral(std::string& out, double value);  // 15 digits
void AppendGeneral(std::string& out, float value);   // 7 digits
std::string GeneralText(double value);
std::string GeneralText(float value);

void AppendInteger(std::string& out, int64_t value);
std::string IntegerText(int64_t value);

std::string_view TrimWhite(std::string_view text);

// White space around, an optional sign, decimal digits; out of range fails.
[[nodiscard]] bool ParseInteger(std::string_view text, int32_t& out);
[[nodiscard]] bool ParseInteger(std::string_view text, int64_t& out);
// As ParseInteger plus a decimal point and an exponent; "NaN", "Infinity" and "-Infinity" too, as the
// text form writes them. A magnitude past the type's range gives an infinity.
[[nodiscard]] bool ParseNumber(std::string_view text, double& out);
[[nodiscard]] bool ParseNumber(std::string_view text, float& out);
// The device format: ParseNumber with "," group separators allowed in the integer part.
[[nodiscard]] bool ParseDeviceNumber(std::string_view text, double& out);
[[nodiscard]] bool ParseDeviceNumber(std::string_view text, float& out);

// Toward zero, saturating at the limits; not-a-number gives 0.
int32_t TruncateToInt32(double value);
int64_t TruncateToInt64(double value);
// The nearest float; past the float range an infinity (a plain cast would be undefined there).
float NearestFloat(double value);

}  // namespace Lanternfold::Attributes::Detail
