/*
 * Writes a given price in the style of the store's own price text for the product. The text before
 * the first digit and after the last one is copied, the separators are inferred from the commas
 * and dots in that text and the product's price, and FormatNumber writes the number in between.
 */
#include "game/store/ProductData.hpp"

#include <algorithm>
#include <cmath>

namespace {
// A plain range test, independent of the locale and defined for the negative char values that
// UTF-8 currency signs can give.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "{0:#,###.##}": thousands grouped, at most two decimals, no trailing zeros, no zero before the
// separator of a value below 1.
std::string FormatNumber(double value, char decimal, char group) {
  const bool negative = value < 0;
  // Rounding to whole hundredths first lets the carry reach the whole part: 1.999 becomes 200 and
  // prints as "2".
  double cents = std::round(std::fabs(value) * 100.0);
  // Keeps the casts below within range; such a value prints as an empty string, just as 0 does.
  if (!std::isfinite(cents) || cents > 9e17) cents = 0;
  const auto whole = static_cast<uint64_t>(cents) / 100;
  const auto fraction = static_cast<uint64_t>(cents) % 100;
  std::string digits = whole ? std::to_string(whole) : std::string();
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where a multiple of three digits remains: 1234567 gives 1,234,567.
    if (i && (digits.size() - i) % 3 == 0) grouped += group;
    grouped += digits[i];
  }
  std::string decimals;
  if (fraction) {
    // Both digits are needed before trimming: 5 hundredths stay "05", 50 become "5".
    decimals = {static_cast<char>('0' + fraction / 10), static_cast<char>('0' + fraction % 10)};
    while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  }
  // No sign for a value that rounds to zero, such as -0.001.
  std::string out = (negative && (whole || fraction)) ? "-" : "";
  out += grouped;
  if (!decimals.empty()) out += decimal + decimals;
  return out;
}
}  // namespace

std::string ProductData::GetConsecutiveNonDigitsFrom(const std::string& s, int64_t startingIndex,
                                                     bool forwardStep) {
  std::string out;
  // The index is signed so that the suffix search on an empty string, which starts at -1, ends at
  // once.
  for (int64_t i = startingIndex;
       i >= 0 && i < static_cast<int64_t>(s.size()) && !IsDigit(s[static_cast<size_t>(i)]);
       i += forwardStep ? 1 : -1)
    out += s[static_cast<size_t>(i)];
  return out;
}

std::string ProductData::GetNonDigitsPrefix(const std::string& s) {
  return GetConsecutiveNonDigitsFrom(s, 0, true);
}

std::string ProductData::GetNonDigitsSuffix(const std::string& s) {
  std::string backwards = GetConsecutiveNonDigitsFrom(s, static_cast<int64_t>(s.size()) - 1, false);
  // Collected from the end, the bytes are turned round again, which also restores multi-byte
  // characters.
  std::reverse(backwards.begin(), backwards.end());
  return backwards;
}

bool ProductData::IsDotDecimalsInCurrentFormat() const {
  const std::string& s = Product.FormattedPrice;
  const auto comma = s.find(',');
  const auto dot = s.find('.');
  // The later separator marks the decimals: "1,234.50" gives true, "1.234,50" false.
  if (comma != std::string::npos && dot != std::string::npos) return comma < dot;
  // With one kind of separator the price decides: "4.99" at 4.99 has dot decimals, "1.500" at 1500
  // has dot grouping.
  if (dot != std::string::npos) return Product.Price < 1000;
  if (comma != std::string::npos) return Product.Price >= 1000;
  return true;
}

// With "4,99 €" at a price of 4.99, 1234.5 comes out as "1.234,5 €".
std::string ProductData::GetFormattedPrice(float price) const {
  const std::string& s = Product.FormattedPrice;
  const bool dot = IsDotDecimalsInCurrentFormat();
  return GetNonDigitsPrefix(s) + FormatNumber(price, dot ? '.' : ',', dot ? ',' : '.') +
         GetNonDigitsSuffix(s);
}
