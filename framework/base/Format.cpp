/*
 * Turns numbers, texts and objects into text under composite format strings. FormatTo scans the
 * format, copies literal runs and hands each item to FormatArg::AppendTo, which picks a path by
 * the argument's kind. Most number formats go through a Number, a decimal digit string with a
 * scale, which is rounded first and then written by the standard or the custom formatter; plain
 * integers and hex skip that step. The helpers append to the caller's string and share no mutable
 * state. Bad input throws Engyn::FormatError, and text appended before the throw stays in the
 * output string.
 */
#include "framework/base/Format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Utils {

namespace {

[[noreturn]] void ThrowInvalid() {
  throw Engyn::FormatError(FormatErrorText::InvalidFormat);
}
[[noreturn]] void ThrowBadSpecifier() {
  throw Engyn::FormatError(FormatErrorText::BadFormatSpecifier);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A decimal number as the formatting algorithms see it: value = 0.d1d2d3... x 10^scale,
// significant digits without trailing zeros; zero has no digits.
struct Number {
  // Room for the 20 digits of the largest uint64_t and the 17 asked of a double; the extra byte
  // holds the terminator.
  static constexpr int MaxDigits = 40;
  char digits[MaxDigits + 1];
  // Places the decimal point relative to the first digit: "125" is 12.5 with scale 2 and 0.0125
  // with scale -1.
  int scale = 0;
  bool negative = false;
};

// Keeps the one form of zero the formatters test for, digits[0] == '\0' with scale 0. The scale
// needs no change for other values, because it counts from the first digit, not the last.
void StripTrailingZeros(Number& n, int count) {
  while (count > 0 && n.digits[count - 1] == '0') --count;
  n.digits[count] = '\0';
  if (count == 0) n.scale = 0;
}

// The scale is taken before the zeros are stripped, so 1200 becomes "12" with scale 4.
void IntToNumber(uint64_t magnitude, bool negative, Number& n) {
  auto r = std::to_chars(n.digits, n.digits + Number::MaxDigits, magnitude);
  int count = static_cast<int>(r.ptr - n.digits);
  if (magnitude == 0) count = 0;
  n.scale = count;
  n.negative = negative && magnitude != 0;
  StripTrailingZeros(n, count);
}

// `precision` significant digits, correctly rounded from the binary value.
void DoubleToNumber(double v, bool isFloat, int precision, Number& n) {
  n.negative = false;
  // Also true for negative zero, which therefore prints without a sign.
  if (v == 0) {
    n.digits[0] = '\0';
    n.scale = 0;
    return;
  }
  // Scientific form gives one digit before the point, so the digits and the scale can be read
  // straight off: 12.5 arrives as 1.25...e+01 and becomes "125" with scale 2.
  char buf[64];
  auto r = isFloat ? std::to_chars(buf, buf + sizeof(buf), static_cast<float>(v),
                                   std::chars_format::scientific, precision - 1)
                   : std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, precision - 1);
  const char* p = buf;
  if (*p == '-') {
    n.negative = true;
    ++p;
  }
  int count = 0;
  for (; p < r.ptr && *p != 'e'; ++p) {
    if (IsDigit(*p) && count < Number::MaxDigits) n.digits[count++] = *p;
  }
  int exponent = 0;
  if (p < r.ptr) {
    ++p;
    // std::from_chars accepts a minus sign but not a plus sign.
    if (*p == '+') ++p;
    std::from_chars(p, r.ptr, exponent);
  }
  // The text has its point after the first digit, a Number before it, hence one more.
  n.scale = exponent + 1;
  StripTrailingZeros(n, count);
}

// Keeps `pos` digits, rounding half away from zero; a zero result loses its sign.
void RoundNumber(Number& n, int pos) {
  // Works on the decimal digits, not the binary value. The double 2.675 lies slightly below its
  // decimal text, but its 15 digits are "2675", so two decimals give 2.68. A negative `pos` keeps
  // nothing and yields zero.
  char* dig = n.digits;
  int i = 0;
  while (i < pos && dig[i] != '\0') ++i;
  // Only the first dropped digit decides. Trailing nines are dropped before the carry: "9995" with
  // scale 3 cut to 3 digits leaves no digit to raise and becomes "1" with scale 4, that is 1000.
  // With `pos` 0 the same path turns 0.5 into 1.
  if (i == pos && dig[i] >= '5') {
    while (i > 0 && dig[i - 1] == '9') --i;
    if (i > 0) {
      dig[i - 1]++;
    } else {
      n.scale++;
      dig[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && dig[i - 1] == '0') --i;
  }
  if (i == 0) {
    n.scale = 0;
    n.negative = false;
  }
  dig[i] = '\0';
}

// "X", "F2", "n0": a letter and at most two digits. Anything else is a custom pattern.
bool ParseStandard(std::string_view spec, char& fmt, int& digits) {
  // An empty item format means general format. A precision of -1 stands for none given, which
  // keeps "F" (two decimals) apart from "F0".
  if (spec.empty()) {
    fmt = 'G';
    digits = -1;
    return true;
  }
  char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  // A lone letter is taken as standard even if no such item exists, so an unknown one throws later
  // instead of being printed as a custom pattern.
  if (spec.size() > 3) return false;
  int n = -1;
  for (size_t i = 1; i < spec.size(); ++i) {
    if (!IsDigit(spec[i])) return false;
    n = (n < 0 ? 0 : n * 10) + (spec[i] - '0');
  }
  fmt = c;
  digits = n;
  return true;
}

// Pads with leading zeros up to `minDigits`; -1 or 0 means no padding.
void AppendDecimal(std::string& out, uint64_t v, int minDigits) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof(buf), v);
  int len = static_cast<int>(r.ptr - buf);
  if (minDigits > len) out.append(static_cast<size_t>(minDigits - len), '0');
  out.append(buf, r.ptr);
}

void FormatExponent(std::string& out, const NumberFormat& nf, int value, char expChar, int minDigits,
                    bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += nf.negativeSign;
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  AppendDecimal(out, static_cast<uint64_t>(value), minDigits);
}

// Expects a number already rounded to `decimals` places, since digits left over are dropped. Once
// the digits run out, zeros fill the remaining places: "12" with scale 4 and two decimals gives
// 1200.00.
void FormatFixed(std::string& out, const Number& n, int decimals, const NumberFormat& nf, bool groups) {
  int digPos = n.scale;
  const char* dig = n.digits;
  if (digPos > 0) {
    bool useGroups = groups && !nf.groupSeparator.empty();
    for (int k = 0; k < digPos; ++k) {
      out += *dig ? *dig++ : '0';
      // Integer digits still to come; a separator goes in whenever a whole number of threes
      // remains, so 1234567 gives 1,234,567.
      int remaining = digPos - k - 1;
      if (useGroups && remaining > 0 && remaining % 3 == 0) out += nf.groupSeparator;
    }
    digPos = 0;
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += nf.decimalSeparator;
    // A negative scale means zeros between the point and the first digit: 0.005 is "5" with scale
    // -2, so two zeros come first, never more than the decimals asked for.
    if (digPos < 0) {
      int zeroes = std::min(-digPos, decimals);
      out.append(static_cast<size_t>(zeroes), '0');
      decimals -= zeroes;
    }
    for (; decimals > 0; --decimals) out += *dig ? *dig++ : '0';
  }
}

// `digits` counts the one before the point too. 1234.5 under "E2" arrives rounded to three digits
// and gives 1.23E+003.
void FormatScientific(std::string& out, const Number& n, int digits, const NumberFormat& nf, char expChar) {
  const char* dig = n.digits;
  out += *dig ? *dig++ : '0';
  if (digits != 1) out += nf.decimalSeparator;
  while (--digits > 0) out += *dig ? *dig++ : '0';
  int e = n.digits[0] == '\0' ? 0 : n.scale - 1;
  FormatExponent(out, nf, e, expChar, 3, true);
}

// Goes scientific when the integer part needs more digits than allowed, or when more than three
// zeros follow the point: 0.0001 (scale -3) stays as it is, 0.00001 becomes 1E-05.
void FormatGeneral(std::string& out, const Number& n, int maxDigits, const NumberFormat& nf, char expChar) {
  int digPos = n.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  const char* dig = n.digits;
  if (digPos > 0) {
    do {
      out += *dig ? *dig++ : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (*dig || digPos < 0) {
    out += nf.decimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    while (*dig) out += *dig++;
  }
  if (scientific) FormatExponent(out, nf, n.scale - 1, expChar, 2, true);
}

// The standard items shared by integers and floating-point values.
void FormatStandard(std::string& out, Number& n, char fmt, int digits, const NumberFormat& nf,
                    int precision) {
  switch (fmt) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      if (digits < 0) digits = 2;
      // Rounding comes before the sign is written because it may turn the value into zero: -0.001
      // under "F2" gives 0.00, not -0.00. It may also raise the scale, as 99.995 becoming 100.00
      // does, and FormatFixed must see the new one.
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += nf.negativeSign;
      FormatFixed(out, n, digits, nf, fmt == 'N' || fmt == 'n');
      return;
    }
    case 'E':
    case 'e': {
      if (digits < 0) digits = 6;
      // The item counts decimals; rounding and FormatScientific count significant digits, which
      // includes the leading one.
      ++digits;
      RoundNumber(n, digits);
      if (n.negative) out += nf.negativeSign;
      FormatScientific(out, n, digits, nf, fmt);
      return;
    }
    case 'G':
    case 'g': {
      if (digits < 1) digits = precision;
      RoundNumber(n, digits);
      if (n.negative) out += nf.negativeSign;
      FormatGeneral(out, n, digits, nf, fmt == 'G' ? 'E' : 'e');
      return;
    }
    case 'P':
    case 'p': {
      if (digits < 0) digits = 2;
      // Multiplies by 100 by moving the point: 0.125 gives 12.50. For zero, RoundNumber sets the
      // scale back to 0, otherwise two integer zeros would be written.
      n.scale += 2;
      RoundNumber(n, n.scale + digits);
      if (n.negative) out += nf.negativeSign;
      FormatFixed(out, n, digits, nf, true);
      if (nf.percentSpaced) out += ' ';
      out += nf.percentSymbol;
      return;
    }
    default:
      ThrowBadSpecifier();
  }
}

// Start of section 0, 1 (negative) or 2 (zero) of a custom pattern; 0 when that section is
// missing or empty.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  // Reads past the end as '\0', which ends the scan, so looking ahead needs no bounds checks.
  auto at = [&](size_t i) { return i < f.size() ? f[i] : '\0'; };
  size_t src = 0;
  while (true) {
    char ch = at(src++);
    switch (ch) {
      // Quoted and escaped characters are skipped so that a ';' among them does not split the
      // pattern.
      case '\'':
      case '"':
        while (at(src) != '\0' && at(src++) != ch) {
        }
        break;
      case '\\':
        if (at(src) != '\0') ++src;
        break;
      case ';':
        if (--section != 0) break;
        // In "0.00;(0.00);zero" section 1 starts at 5 and section 2 at 12. A section found this
        // way never starts at 0, so 0 can stand for the fallback to the first one.
        if (at(src) != '\0' && at(src) != ';') return src;
        return 0;
      case '\0':
        return 0;
      default:
        break;
    }
  }
}

// Works in two passes over the chosen section: the first counts digit places, commas and percent
// signs to scale and round the number, the second writes the text. It changes `n` on the way.
void FormatCustom(std::string& out, Number& n, std::string_view f, const NumberFormat& nf) {
  auto at = [&](size_t i) { return i < f.size() ? f[i] : '\0'; };
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
  bool scientific, thousandSeps;
  // The section is chosen from the unrounded value; the loop below corrects the choice if rounding
  // yields zero.
  size_t section = FindSection(f, n.digits[0] == '\0' ? 2 : (n.negative ? 1 : 0));
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    // Marks that no '0' place has been seen. `firstDigit` is the number of places before the first
    // '0', `lastDigit` the number up to and including the last one.
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    char ch;
    while ((ch = at(src++)) != '\0' && ch != ';') {
      switch (ch) {
        case '#':
          ++digitCount;
          break;
        case '0':
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // Commas count only after a digit place and before the point. Repeated commas at the
          // same place add up; a comma followed later by another at a different place must have
          // stood between digits, so it asks for grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%':
          scaleAdjust += 2;
          break;
        case '\'':
        case '"':
          while (at(src) != '\0' && at(src++) != ch) {
          }
          break;
        case '\\':
          if (at(src) != '\0') ++src;
          break;
        case 'E':
        case 'e':
          // An exponent needs at least one '0' after the letter and its optional sign; otherwise
          // the letter is plain text.
          if (at(src) == '0' || ((at(src) == '+' || at(src) == '-') && at(src + 1) == '0')) {
            while (at(++src) == '0') {
            }
            scientific = true;
          }
          break;
        default:
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the decimal point divide by a thousand each.
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (n.digits[0] != '\0') {
      // Percent signs and scaling commas only move the point: "0,," takes 6 off the scale, so
      // 12000000 prints as 12.
      n.scale += scaleAdjust;
      // Scientific patterns fill all their places with significant digits; others keep the integer
      // digits plus the decimal places.
      RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
      if (n.digits[0] == '\0') {
        size_t zeroSection = FindSection(f, 2);
        // A value rounded to zero is laid out again with the zero section: -0.001 under
        // "0.00;(0.00)" gives 0.00, not (0.00). This happens at most once, as the second round
        // finds no digits and takes the branch below.
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    } else {
      n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // From here both are positions counted from the point, units being 1 and the first decimal 0.
  // For "#,##0.0#" they become 1 and -1: zeros are forced from position 1 down to the first
  // decimal.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = std::max(n.scale, decimalPos);
    // Integer digits minus integer places. Positive means surplus digits to write early, negative
    // means places the number does not reach: 7 under "00" gives -1, so the first place writes a
    // padding zero.
    adjust = n.scale - decimalPos;
  }
  bool useSeps = thousandSeps && !nf.groupSeparator.empty();
  int numDigits = 0;
  // Counts the integer digits that will be written, forced zeros included, so no separator appears
  // in front of the number: 5 under "#,##0" gives 5.
  if (useSeps) numDigits = std::max(firstDigit, digPos + (adjust < 0 ? adjust : 0));
  // A group separator follows the digit written at position dp (counted from the point).
  auto separatorAfter = [&](int dp) { return useSeps && dp > 1 && (dp - 1) % 3 == 0 && dp - 1 < numDigits; };

  // Only the first section gets an automatic sign; a section of its own for negatives supplies its
  // own marks.
  if (n.negative && section == 0) out += nf.negativeSign;
  bool decimalWritten = false;
  const char* dig = n.digits;
  size_t src = section;
  char ch;
  while ((ch = at(src++)) != '\0' && ch != ';') {
    // 1234 under "0" writes 1, 2 and 3 here, then 4 at the place itself. A '.' triggers it too,
    // for patterns without integer places.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than the pattern has places: they all go before the first one.
      while (adjust > 0) {
        out += *dig ? *dig++ : '0';
        if (separatorAfter(digPos)) out += nf.groupSeparator;
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits run out, zeros are written only down to the last '0' place: 1.5 gives
          // 1.50 under "0.00" but 1.5 under "0.##".
          c = *dig ? *dig++ : (digPos > lastDigit ? '0' : '\0');
        }
        if (c != '\0') {
          out += c;
          if (separatorAfter(digPos)) out += nf.groupSeparator;
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a decimal follows it, forced or real, so 5 under "0.##" gives
        // 5.
        if (lastDigit < 0 || (decimalPos < digitCount && *dig)) {
          out += nf.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%':
        out += nf.percentSymbol;
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (at(src) != '\0' && at(src) != ch) out += at(src++);
        if (at(src) != '\0') ++src;
        break;
      case '\\':
        if (at(src) != '\0') out += at(src++);
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          out += ch;
          if (at(src) == '+' || at(src) == '-') out += at(src++);
          while (at(src) == '0') out += at(src++);
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (at(src) == '0')
          ++minDigits;
        else if (at(src) == '+' && at(src + 1) == '0')
          positiveSign = true;
        else if (!(at(src) == '-' && at(src + 1) == '0')) {
          out += ch;
          break;
        }
        while (at(++src) == '0') ++minDigits;
        minDigits = std::min(minDigits, 10);
        // The digits fill the places before the point, so the exponent makes up the rest: 1234.5
        // under "0.00E+00" has scale 4 and one integer place, giving 1.23E+03.
        int exponent = n.digits[0] == '\0' ? 0 : n.scale - decimalPos;
        FormatExponent(out, nf, exponent, ch, minDigits, positiveSign);
        // A further exponent in the same section is copied as plain text.
        scientific = false;
        break;
      }
      default:
        out += ch;
        break;
    }
  }
}

void AppendInteger(std::string& out, uint64_t magnitude, bool negative, int widthBytes, std::string_view spec,
                   const NumberFormat& nf) {
  char fmt;
  int digits;
  Number n;
  if (!ParseStandard(spec, fmt, digits)) {
    IntToNumber(magnitude, negative, n);
    FormatCustom(out, n, spec, nf);
    return;
  }
  // Clearing this bit makes an ASCII letter upper case; ParseStandard has ensured that it is a
  // letter.
  char upper = static_cast<char>(fmt & ~0x20);
  if ((upper == 'G' && digits < 1) || upper == 'D') {
    if (negative) out += nf.negativeSign;
    AppendDecimal(out, magnitude, digits);
    return;
  }
  if (upper == 'X') {
    // Negative values show their two's complement in the width of their type.
    uint64_t bits = negative ? ~magnitude + 1 : magnitude;
    // Cuts the 64-bit pattern to the type's width, so -1 in one byte gives FF. Eight bytes are
    // left out because shifting a 64-bit value by 64 is undefined.
    if (widthBytes < 8) bits &= (uint64_t{1} << (widthBytes * 8)) - 1;
    char buf[20];
    auto r = std::to_chars(buf, buf + sizeof(buf), bits, 16);
    if (fmt == 'X') {
      for (char* p = buf; p < r.ptr; ++p)
        if (*p >= 'a') *p = static_cast<char>(*p - 'a' + 'A');
    }
    int len = static_cast<int>(r.ptr - buf);
    if (digits > len) out.append(static_cast<size_t>(digits - len), '0');
    out.append(buf, r.ptr);
    return;
  }
  IntToNumber(magnitude, negative, n);
  FormatStandard(out, n, fmt, digits, nf, widthBytes >= 8 ? 19 : 10);
}

void AppendFloating(std::string& out, double v, bool isFloat, std::string_view spec, const NumberFormat& nf) {
  // NaN and the infinities have no digits to lay out, so the item format and the culture are not
  // consulted and even an unknown item does not throw here.
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return;
  }
  char fmt;
  int digits;
  bool standard = ParseStandard(spec, fmt, digits);
  const int shortPrecision = isFloat ? 7 : 15;
  const int longPrecision = isFloat ? 9 : 17;
  int precision = shortPrecision;
  Number n;
  if (standard) {
    char upper = static_cast<char>(fmt & ~0x20);
    if (upper == 'R') {
      // The short form when it reads back as the same value, else the long one.
      char buf[64];
      bool same;
      if (isFloat) {
        float f = static_cast<float>(v), back = 0;
        auto r = std::to_chars(buf, buf + sizeof(buf), f, std::chars_format::scientific, shortPrecision - 1);
        std::from_chars(buf, r.ptr, back);
        same = back == f;
      } else {
        double back = 0;
        auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::scientific, shortPrecision - 1);
        std::from_chars(buf, r.ptr, back);
        same = back == v;
      }
      // 0.1 survives 15 digits and prints as 0.1; the sum 0.1 + 0.2 does not and prints as
      // 0.30000000000000004.
      precision = same ? shortPrecision : longPrecision;
      DoubleToNumber(v, isFloat, precision, n);
      FormatStandard(out, n, 'G', precision, nf, precision);
      return;
    }
    // More digits are taken from the binary value only when asked for. "E" counts decimals, so
    // "E15" already needs 16 significant digits, hence the limit one lower than for "G".
    if (upper == 'E' && digits > shortPrecision - 1) precision = longPrecision;
    if (upper == 'G' && digits > shortPrecision) precision = longPrecision;
  }
  DoubleToNumber(v, isFloat, precision, n);
  if (standard)
    FormatStandard(out, n, fmt, digits, nf, precision);
  else
    FormatCustom(out, n, spec, nf);
}

// Turns each doubled brace into one, by skipping the second of the pair.
void AppendUnescapedSpec(std::string& out, std::string_view raw) {
  for (size_t i = 0; i < raw.size(); ++i) {
    out += raw[i];
    if ((raw[i] == '{' || raw[i] == '}') && i + 1 < raw.size() && raw[i + 1] == raw[i]) ++i;
  }
}

size_t CodePointsFrom(const std::string& s, size_t from) {
  size_t count = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
  // once.
  for (size_t i = from; i < s.size(); ++i) count += (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
  return count;
}

}  // namespace

const NumberFormat& NumberFormat::Invariant() {
  static const NumberFormat invariant;
  return invariant;
}

void FormatArg::AppendTo(std::string& out, std::string_view spec, const NumberFormat& nf) const {
  switch (_kind) {
    case Kind::Int: {
      // Negates in unsigned arithmetic, because the lowest int64_t has no positive counterpart and
      // negating it as signed would overflow.
      uint64_t magnitude = _v.i < 0 ? ~static_cast<uint64_t>(_v.i) + 1 : static_cast<uint64_t>(_v.i);
      AppendInteger(out, magnitude, _v.i < 0, _width, spec, nf);
      return;
    }
    case Kind::UInt:
      AppendInteger(out, _v.u, false, _width, spec, nf);
      return;
    case Kind::Double:
      AppendFloating(out, _v.d, false, spec, nf);
      return;
    case Kind::Float:
      AppendFloating(out, _v.d, true, spec, nf);
      return;
    case Kind::Bool:
      out += Engyn::BoolText(_v.b);
      return;
    case Kind::Char:
      // A one-byte character is copied as the raw byte, so pieces of a UTF-8 sequence pass through
      // unchanged; wider ones are encoded.
      if (_width == 1)
        out += static_cast<char>(_v.c);
      else
        Engyn::Utf8::Append(out, _v.c);
      return;
    case Kind::Text:
      out.append(_v.text.data, _v.text.size);
      return;
    case Kind::Custom:
      // The object is read only now, so it must still be alive at this point.
      out += _v.custom.toString(_v.custom.object);
      return;
  }
}

void FormatTo(std::string& out, const NumberFormat& nf, std::string_view format,
              std::span<const FormatArg> args) {
  const char* p = format.data();
  const char* end = p + format.size();
  // Holds an unescaped item format while `spec` points into it; it lives outside the loop to
  // outlast AppendTo and is reused by later items.
  std::string specBuffer;
  while (true) {
    const char* run = p;
    while (p < end && *p != '{' && *p != '}') ++p;
    out.append(run, p);
    if (p == end) return;
    char brace = *p++;
    if (brace == '}') {
      if (p < end && *p == '}') {
        out += '}';
        ++p;
        continue;
      }
      ThrowInvalid();
    }
    if (p < end && *p == '{') {
      out += '{';
      ++p;
      continue;
    }

    // {index[,alignment][:format]}
    if (p == end || !IsDigit(*p)) ThrowInvalid();
    size_t index = 0;
    // The limit stops a long run of digits from overflowing `index`.
    do {
      index = index * 10 + static_cast<size_t>(*p - '0');
      if (++p == end) ThrowInvalid();
    } while (IsDigit(*p) && index < 1000000);
    if (index >= args.size()) throw Engyn::FormatError(FormatErrorText::IndexOutOfRange);
    while (p < end && *p == ' ') ++p;
    bool leftAlign = false;
    size_t width = 0;
    if (p < end && *p == ',') {
      ++p;
      while (p < end && *p == ' ') ++p;
      if (p == end) ThrowInvalid();
      if (*p == '-') {
        // "{0,-5}" pads on the right, "{0,5}" on the left.
        leftAlign = true;
        if (++p == end) ThrowInvalid();
      }
      if (!IsDigit(*p)) ThrowInvalid();
      // Offset of the first width digit in the format string, kept for the error text.
      const size_t widthAt = static_cast<size_t>(p - format.data());
      do {
        width = width * 10 + static_cast<size_t>(*p - '0');
        if (++p == end) ThrowInvalid();
      } while (IsDigit(*p) && width <= MaxFormatWidth);
      if (width > MaxFormatWidth)
        throw Engyn::FormatError("Alignment width larger than " + std::to_string(MaxFormatWidth) +
                                 " at position " + std::to_string(widthAt) + ".");
    }
    while (p < end && *p == ' ') ++p;
    std::string_view spec;
    if (p < end && *p == ':') {
      const char* specStart = ++p;
      bool escaped = false;
      while (true) {
        if (p == end) ThrowInvalid();
        char c = *p++;
        // Inside an item format a pair of braces is one literal brace. The pair is matched first,
        // so "{0:F2}}}" has the item format "F2}", which is a custom pattern and no longer "F2".
        if (c == '{') {
          if (p < end && *p == '{') {
            escaped = true;
            ++p;
          } else {
            ThrowInvalid();
          }
        } else if (c == '}') {
          if (p < end && *p == '}') {
            escaped = true;
            ++p;
          } else {
            // Steps back onto the closing brace, which the check after this block expects for
            // items with and without a format.
            --p;
            break;
          }
        }
      }
      spec = std::string_view(specStart, static_cast<size_t>(p - specStart));
      if (escaped) {
        specBuffer.clear();
        AppendUnescapedSpec(specBuffer, spec);
        spec = specBuffer;
      }
    }
    if (p == end || *p != '}') ThrowInvalid();
    ++p;

    // An offset rather than a pointer, since appending may move the string's buffer. Padding is
    // measured afterwards, in code points of the text just added; longer text is not cut.
    size_t start = out.size();
    args[index].AppendTo(out, spec, nf);
    if (width > 0) {
      size_t length = CodePointsFrom(out, start);
      if (length < width) {
        if (leftAlign)
          out.append(width - length, ' ');
        else
          out.insert(start, width - length, ' ');
      }
    }
  }
}

std::string Format(const NumberFormat& nf, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // Short results stay in the string's inline buffer; longer ones get room up front.
  if (format.size() > 15) out.reserve(format.size() + 16 * args.size());
  FormatTo(out, nf, format, args);
  return out;
}

std::string Format(std::string_view format, const std::vector<std::string>& args) {
  constexpr size_t InlineArgs = 8;
  if (args.size() <= InlineArgs) {
    // FormatArg has no default constructor, so the array starts as empty texts. Up to eight
    // arguments need no heap allocation for the list; the entries refer to the strings in `args`.
    FormatArg list[InlineArgs] = {"", "", "", "", "", "", "", ""};
    for (size_t i = 0; i < args.size(); ++i) list[i] = FormatArg(args[i]);
    return Format(format, std::span<const FormatArg>(list, args.size()));
  }
  std::vector<FormatArg> list(args.begin(), args.end());
  return Format(format, std::span<const FormatArg>(list));
}

// `spec` is used as given: doubled braces are not reduced here as they are in FormatTo.
std::string FormatValue(const FormatArg& value, std::string_view spec, const NumberFormat& nf) {
  std::string out;
  value.AppendTo(out, spec, nf);
  return out;
}

}  // namespace Lanternfold::Utils
