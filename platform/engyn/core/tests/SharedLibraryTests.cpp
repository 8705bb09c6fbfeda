/*
 * Opens the C library and a name that does not exist, to check symbol lookup and the text of its
 * errors. Each test runs with both binding modes, which must behave alike.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/SharedLibrary.hpp"

namespace {

using Engyn::SharedLibrary;

// Bound at once or lazily, the same: a function is found when bound, a missing one throws then.
TEST(SharedLibrary, BindsAFunctionOfALoadedLibrary) {
  for (bool lazily : {false, true}) {
    SCOPED_TRACE(lazily ? "lazily" : "at once");
    const SharedLibrary libc = SharedLibrary::Open("libc.so.6", lazily);
    // Bind gets the signature from the pointer's type, so decltype keeps it equal to the declared
    // strlen.
    decltype(&std::strlen) length = nullptr;
    libc.Bind(length, "strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("glyphs"), 6u);
  }
}

TEST(SharedLibrary, AMissingLibraryOrFunctionThrowsWithItsName) {
  for (bool lazily : {false, true}) {
    SCOPED_TRACE(lazily ? "lazily" : "at once");
    try {
      (void)SharedLibrary::Open("libmossglyphs-none.so.9", lazily);
      // FAIL leaves the test at once, so the symbol check below runs after the expected throw.
      FAIL() << "opened a library that does not exist";
    } catch (const Engyn::InvalidOperationError& e) {
      // Only the part up to the colon is compared; the reason after it may vary by system.
      EXPECT_NE(std::string(e.what()).find("Cannot load libmossglyphs-none.so.9: "), std::string::npos)
          << e.what();
    }
    const SharedLibrary libc = SharedLibrary::Open("libc.so.6", lazily);
    try {
      (void)libc.Symbol("mossglyphs_no_such_function");
      FAIL() << "found a function that does not exist";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_NE(std::string(e.what()).find("libc.so.6 has no mossglyphs_no_such_function"), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
