/*
 * Tests the text form of Error, reading it back with FromString, and the checks for an empty
 * error. The main thread through them is the detail, where none and an empty text are different
 * states that give different texts.
 */
#include "framework/base/Error.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Lanternfold::Base::Error;

TEST(Error, TextForm) {
  // Starts with every part filled, so the checks show that Clear resets the code and leaves the
  // detail as none, not as an empty text.
  Error cleared(7, "x", "y");
  cleared.Clear();
  struct Case {
    Error error;
    const char* text;
  };
  // An empty detail drops the second ": ", while none keeps it, which is why the cleared error
  // ends up as "0: : ".
  const Case cases[] = {
      {Error(), "0: "},
      {Error(5, "x", "y"), "5: x: y"},
      {Error(-3, "neg"), "-3: neg"},
      {Error("msg", std::nullopt), "0: msg: "},  // none is not the empty detail
      {cleared, "0: : "},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.ToString(), c.text);
  EXPECT_EQ(cleared.Code, 0);
  EXPECT_FALSE(cleared.Detail.has_value());
}

TEST(Error, FromString) {
  struct Case {
    const char* text;
    int32_t code;
    const char* msg;
    std::optional<std::string> detail;
  };
  // A code that is not a number or does not fit 32 bits becomes 0, and the message after it is
  // still read. Without a colon the whole text is the message.
  const Case cases[] = {
      {"404: Not found: page", 404, "Not found", "page"},
      {"no colon here", 0, "no colon here", ""},
      {"abc: message", 0, "message", ""},
      {"12: a:b", 12, "a", ""},  // the character after the second colon is taken for the blank
      {" +7 : m", 7, "m", ""},
      {"99999999999: m", 0, "m", ""},
      {"", 0, "", ""},
      // A colon at the end leaves nothing to skip: read as empty, not a failure.
      {"5:", 5, "", ""},
      {"5: m:", 5, "m", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Error e = Error::FromString(c.text);
    EXPECT_EQ(e.Code, c.code);
    EXPECT_EQ(e.Msg, c.msg);
    EXPECT_EQ(e.Detail, c.detail);
  }
  // The round trip holds for a full error; the texts are compared, so it covers code, message and
  // detail.
  Error round(404, "Not found", "page");
  EXPECT_EQ(Error::FromString(round.ToString()).ToString(), round.ToString());
}

TEST(Error, EmptinessTests) {
  EXPECT_FALSE(Error(0, "").HasError());
  EXPECT_TRUE(Error(7).HasError());
  EXPECT_TRUE(Error(0, "x").HasError());
  EXPECT_TRUE(Error::IsNullOrEmpty(std::optional<Error>()));
  EXPECT_TRUE(Error::IsNullOrEmpty(static_cast<const Error*>(nullptr)));
  EXPECT_TRUE(Error::IsNullOrEmpty(Error()));
  EXPECT_FALSE(Error::IsNullOrEmpty(Error(3)));
  // A new error has an empty detail, but its two client fields start as none.
  Error e;
  EXPECT_EQ(e.Detail, "");
  EXPECT_FALSE(e.ClientMsg.has_value());
  EXPECT_FALSE(e.ClientLocalize.has_value());
}

}  // namespace
