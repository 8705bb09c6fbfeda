#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/utils/Base64.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Utils::Base64;

std::vector<uint8_t> Bytes(std::string_view s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

TEST(Base64Test, Rfc4648VectorsBothWays) {
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
  }
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  const std::string text = Base64::Encode(all);
  EXPECT_NE(text.find("+/"), std::string::npos) << "the standard alphabet, not the URL one";
  EXPECT_EQ(Base64::Decode(text), all);
}

TEST(Base64Test, TheStrictDecoderRefusesWhatIsNotCanonical) {
  using namespace std::string_literals;
  const std::vector<std::string> bad = {
      "Zg"s,        // no padding
      "Zg="s,       // short padding
      "Zh=="s,      // unused bits set
      "Zm9="s,      // unused bits set with one pad
      "Zm 9v"s,     // a blank
      "Zm9v\n"s,    // a line end
      "Zm-v"s,      // the URL alphabet
      "Zm_v"s,      //
      "=m9v"s,      // padding first
      "Zg==Zg=="s,  // padding inside
      "Z==="s,      // three pads
      "Zm9vY"s,     // a length that is not a multiple of four
      "Zg\0="s,     // NUL
  };
  for (const auto& text : bad) EXPECT_FALSE(Base64::TryDecode(text).has_value()) << text;
  try {
    Base64::Decode("Zg=");
    ADD_FAILURE();
  } catch (const Engyn::FormatError& e) {
    EXPECT_STREQ(e.what(), "The input is not a valid Base-64 string.");
  }
}

}  // namespace
