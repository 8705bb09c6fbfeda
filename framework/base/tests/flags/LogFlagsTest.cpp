// Compiled once per ORLATH_LOG_* flag (see ../../CMakeLists.txt); MG_KEPT_LEVELS names the levels
// that flag keeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Lanternfold::Base::Log;

// Appends without separators, so the kept levels read as one string that can be compared with
// MG_KEPT_LEVELS. An exception adds "x" whatever its text.
struct Recorder : Log::ILogger, Log::IBreadcrumbLogger {
  std::string levels;
  void Log(std::string_view m, const Engyn::Object*) override { levels += m; }
  void LogWarning(std::string_view m, const Engyn::Object*) override { levels += m; }
  void LogError(std::string_view m, const Engyn::Object*) override { levels += m; }
  void LogException(const std::exception&, const Engyn::Object*) override { levels += "x"; }
  void Leave(std::string_view m) override { levels += m; }
};

TEST(LogFlags, KeepsOnlyTheLevelsOfTheFlagAndDropsTheirArguments) {
  auto recorder = std::make_shared<Recorder>();
  Log::SetLogger(recorder);
  Log::SetBreadcrumbLogger(recorder);
  std::string built;
  // Makes a message builder that notes its own run in `built`. This tells a level whose message
  // was never built from one that was built and then discarded.
  auto lazy = [&built](const char* level) {
    return [&built, level] {
      built += level;
      return std::string(level);
    };
  };
  Log::v(lazy("v"));
  Log::d(lazy("d"));
  Log::i(lazy("i"));
  Log::w(lazy("w"));
  Log::e(lazy("e"));
  Log::x(Engyn::InvalidOperationError("x"));
  Log::b("b");
  Log::SetLogger(nullptr);
  Log::SetBreadcrumbLogger(nullptr);

  const std::string kept = MG_KEPT_LEVELS;
  // Breadcrumbs stay under every flag, hence the added "b". The calls above run in the order v, d,
  // i, w, e, x, so MG_KEPT_LEVELS must list its letters in that order.
  EXPECT_EQ(recorder->levels, kept + "b");
  // The exception call has no builder, so its "x" is added by hand. If the flag keeps "ex", the
  // builders leave "e" and the sum is "ex".
  EXPECT_EQ(built + (kept.find('x') != std::string::npos ? "x" : ""), kept)
      << "a removed level never builds its message";
}

TEST(LogFlags, TaggedCallsFollowTheSameFlags) {
  auto recorder = std::make_shared<Recorder>();
  Log::SetLogger(recorder);
  Log::v("T", "v");
  Log::d("T", "d");
  Log::i("T", "i");
  Log::w("T", "w");
  Log::e("T", "e");
  Log::SetLogger(nullptr);
  std::string expected;
  // No exception is logged here, so "x" is skipped; "we" would expect "[T] w[T] e".
  for (char level : std::string(MG_KEPT_LEVELS))
    if (level != 'x') expected += std::string("[T] ") + level;
  EXPECT_EQ(recorder->levels, expected);
}

}  // namespace
