#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/hardware/AndroidNativeUtils.hpp"
#include "framework/hardware/AppBuildInfo.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold::Hardware;

TEST(DeviceLocaleTest, ParseTable) {
  struct Case {
    const char* text;
    const char* language;
    const char* country;
  };
  const std::vector<Case> cases = {
      {"es_ES.UTF-8", "es", "ES"},
      {"pt_BR", "pt", "BR"},
      {"zh_TW.UTF-8@radical", "zh", "TW"},
      {"en", "en", ""},
      {"de.UTF-8", "de", ""},
      {"FR_fr", "fr", "FR"},
      {"ast_ES", "ast", "ES"},
      {"C", "", ""},
      {"C.UTF-8", "", ""},
      {"POSIX", "", ""},
      {"", "", ""},
      {"en_US123", "en", ""},
      {"e1_US", "", ""},
  };
  for (const auto& c : cases) {
    DeviceLocale locale = DeviceLocale::Parse(c.text);
    EXPECT_EQ(locale.Language, c.language) << c.text;
    EXPECT_EQ(locale.Country, c.country) << c.text;
  }
}

TEST(DeviceLocaleTest, FirstSetVariableWins) {
  std::map<std::string, std::string> vars = {
      {"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", ""}};
  auto get = [&](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(DeviceLocale::FromEnvironment(get).Language, "it");
  vars["LC_ALL"] = "ko_KR";
  EXPECT_EQ(DeviceLocale::FromEnvironment(get).Country, "KR");
  vars.clear();
  EXPECT_EQ(DeviceLocale::FromEnvironment(get).Language, "");
}

TEST(EngynAppInfoTest, LocaleReadOnceSetValuesAndBuildNumber) {
  int reads = 0;
  EngynAppInfo info([&](const char* name) -> const char* {
    ++reads;
    return std::string(name) == "LANG" ? "es_AR.UTF-8" : nullptr;
  });
  EXPECT_EQ(info.Language(), "es");
  EXPECT_EQ(info.Country(), "AR");
  const int afterFirst = reads;
  EXPECT_EQ(info.Language(), "es");
  EXPECT_EQ(reads, afterFirst);  // kept
  info.SetCountry("");
  EXPECT_EQ(info.Country(), "");
  EXPECT_EQ(info.Id(), Engyn::App::Current().Identifier());
  EXPECT_EQ(info.ShortVersion(), Engyn::App::Current().Version());

  // The build number, whatever the clock says: a start is not an update until a new build.
  auto clock =
      std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks + 1'767'225'600LL * 10'000'000);
  Engyn::Testing::ScopedClock clockScope(clock);
  const std::string build = info.Version();
  EXPECT_EQ(build, AppBuildInfo::BuildNumber());
  ASSERT_FALSE(build.empty());
  EXPECT_EQ(build.find_first_not_of("0123456789"), std::string::npos);
  clock->Advance(61);
  EXPECT_EQ(info.Version(), build);
  info.SetVersion("1234");
  EXPECT_EQ(info.Version(), "1234");
  EXPECT_FALSE(AppBuildInfo::Version().empty());
}

TEST(AndroidNativeUtilsTest, UpgradeOpensTheStorePageOfTheApp) {
  Engyn::Testing::ScopedApp app(std::make_shared<Engyn::App>());
  auto info = std::make_shared<EngynAppInfo>();
  info->SetId("es.lanternfold.mossglyphs");
  AndroidNativeUtils utils;
  utils.SetAppInfo(info);
  utils.OpenUpgrade();
  ASSERT_EQ(Engyn::App::Current().OpenedUrls().size(), 1u);
  EXPECT_EQ(Engyn::App::Current().OpenedUrls()[0], "market://details?id=es.lanternfold.mossglyphs");
}

}  // namespace
