// The UTF-8 check in each of its ways (a sequence at a time, 16- and 32-byte blocks) against known
// answers: every form of sequence, valid and invalid, at every place across the blocks' edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/Utf8Validate.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes::Detail;

namespace {

struct Form {
  const char* what;
  std::string bytes;
  bool valid;
};

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = {
      {"one byte", "A", true},
      {"two bytes, lowest", "\xC2\x80", true},
      {"two bytes, highest", "\xDF\xBF", true},
      {"three bytes, lowest", "\xE0\xA0\x80", true},
      {"three bytes, below the surrogates", "\xED\x9F\xBF", true},
      {"three bytes, above the surrogates", "\xEE\x80\x80", true},
      {"three bytes, highest", "\xEF\xBF\xBF", true},
      {"four bytes, lowest", "\xF0\x90\x80\x80", true},
      {"four bytes, middle", "\xF3\xBF\xBF\xBF", true},
      {"four bytes, U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"overlong two bytes (C0)", "\xC0\x80", false},
      {"overlong two bytes (C1)", "\xC1\xBF", false},
      {"overlong three bytes", "\xE0\x80\x80", false},
      {"overlong three bytes, highest", "\xE0\x9F\xBF", false},
      {"overlong four bytes", "\xF0\x80\x80\x80", false},
      {"overlong four bytes, highest", "\xF0\x8F\xBF\xBF", false},
      {"high surrogate", "\xED\xA0\x80", false},
      {"low surrogate", "\xED\xBF\xBF", false},
      {"U+110000", "\xF4\x90\x80\x80", false},
      {"F5 lead", "\xF5\x80\x80\x80", false},
      {"F7 lead", "\xF7\xBF\xBF\xBF", false},
      {"five-byte form", "\xF8\x88\x80\x80\x80", false},
      {"FF", "\xFF", false},
      {"lone C0", "\xC0", false},
      {"lone C1", "\xC1", false},
      {"lone F5", "\xF5", false},
      {"two bytes, cut after the lead", "\xC2", false},
      {"three bytes, cut after the lead", "\xE2", false},
      {"three bytes, cut after two", "\xE2\x82", false},
      {"four bytes, cut after the lead", "\xF0", false},
      {"four bytes, cut after two", "\xF0\x9F", false},
      {"four bytes, cut after three", "\xF0\x9F\x98", false},
      {"stray continuation 80", "\x80", false},
      {"stray continuation BF", "\xBF", false},
      {"continuation after two bytes", "\xC2\xA9\xA9", false},
      {"continuation after three bytes", "\xE2\x82\xAC\x80", false},
      {"continuation after four bytes", "\xF0\x9F\x98\x80\x80", false},
      {"lead then a lead", "\xE2\xC2\xA9", false},
  };
  return forms;
}

std::string Hex(const std::string& s) {
  std::string h;
  for (unsigned char c : s) h += "0123456789ABCDEF"[c >> 4], h += "0123456789ABCDEF"[c & 15], h += ' ';
  return h;
}

// Each form after a prefix of every length from 0 to past two 32-byte blocks (ASCII, or whole
// sequences of two, three or four bytes, topped up with ASCII), and then at the end, before ASCII,
// or before more sequences: every way gives the form's answer.
TEST(Utf8ValidateTest, EveryFormAtEveryPlaceInEveryWay) {
  const std::string fillers[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
  const std::string tails[] = {"", std::string(40, 'z'), "\xE2\x82\xAC\xC3\xA9\xF0\x9F\x98\x80"};
  const Utf8Check ways[] = {Utf8Check::Scalar, Utf8Check::Ssse3, Utf8Check::Avx2};
  for (Utf8Check way : ways)
    if (!Utf8CheckAvailable(way)) std::printf("this processor cannot run check %d\n", static_cast<int>(way));
  int failures = 0;
  for (const Form& form : Forms()) {
    // The answers hold for the reference check too.
    ASSERT_EQ(Engyn::Utf8::IsValid(form.bytes), form.valid) << form.what;
    for (const std::string& filler : fillers) {
      for (size_t before = 0; before <= 70; ++before) {
        std::string prefix;
        while (prefix.size() + filler.size() <= before) prefix += filler;
        prefix.append(before - prefix.size(), 'a');
        for (const std::string& tail : tails) {
          for (const std::string& repeat : {std::string(), std::string(form.bytes)}) {
            const std::string text = prefix + form.bytes + repeat + tail;
            const auto check = [&](const char* how, bool got) {
              if (got == form.valid) return;
              ADD_FAILURE() << how << ": " << form.what << " after " << before << " bytes: " << Hex(text);
              ++failures;
            };
            for (Utf8Check way : ways)
              if (Utf8CheckAvailable(way))
                check(way == Utf8Check::Scalar  ? "scalar"
                      : way == Utf8Check::Ssse3 ? "16-byte"
                                                : "32-byte",
                      ValidUtf8With(way, text.data(), text.size()));
            check("chosen", ValidUtf8(text.data(), text.size()));
            check("chosen blocks", ValidUtf8Blocks(text.data(), text.size()));
            if (failures > 20) return;
          }
        }
      }
    }
  }
}

// Texts that are wholly ASCII, or that end on an edge, and the empty text.
TEST(Utf8ValidateTest, WholeBlocksAndEmpty) {
  for (size_t n : {0, 1, 15, 16, 17, 31, 32, 33, 63, 64, 65, 128}) {
    const std::string ascii(n, 'q');
    std::string euros;
    while (euros.size() + 3 <= n) euros += "\xE2\x82\xAC";
    for (Utf8Check way : {Utf8Check::Scalar, Utf8Check::Ssse3, Utf8Check::Avx2}) {
      if (!Utf8CheckAvailable(way)) continue;
      EXPECT_TRUE(ValidUtf8With(way, ascii.data(), ascii.size())) << n;
      EXPECT_TRUE(ValidUtf8With(way, euros.data(), euros.size())) << n;
      // The same bytes with the last one cut off: the last sequence is short.
      if (!euros.empty()) {
        EXPECT_FALSE(ValidUtf8With(way, euros.data(), euros.size() - 1)) << n;
      }
    }
  }
}

}  // namespace
