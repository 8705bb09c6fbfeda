// Version texts: reading never fails, a valid text keeps its numbers through its written form,
// and comparison agrees with equality.
#include <cstdint>
#include <string_view>

#include "framework/base/AppVersion.hpp"
#include "fuzz/FuzzCheck.hpp"

using Lanternfold::Base::AppVersion;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t half = text.find('\n');
  const AppVersion a(text.substr(0, half));
  // Without a newline the first text is the whole input and the second is empty. The test is
  // needed because npos + 1 wraps to 0, which would make the second text the whole input again.
  const AppVersion b(half == std::string_view::npos ? std::string_view() : text.substr(half + 1));

  int32_t major, minor, revision, build;
  // The four numbers are read only after a successful parse, as they start out uninitialised.
  if (AppVersion::ParseVersionString(text.substr(0, half), major, minor, revision, build)) {
    const AppVersion written(AppVersion::CreateVersionString(major, minor, revision, build));
    FuzzCheck(written.Major() == major && written.Minor() == minor && written.Revision() == revision &&
                  written.Build() == build,
              "a version's written form reads back to other numbers");
    FuzzCheck(written == a, "a version differs from its written form");
  }
  // Unlike the check above, this one also runs for texts that did not parse.
  const AppVersion again(a.ToString());
  FuzzCheck(again == a, "a version's text reads back as another version");
  FuzzCheck((a.CompareTo(b) == 0) == (a == b), "comparison and equality disagree");
  // Swapping the sides must give the exact negative, such as 1 and -1, not merely the opposite
  // sign.
  FuzzCheck(a.CompareTo(b) == -b.CompareTo(a) || a == b, "comparison is not antisymmetric");
  return 0;
}
