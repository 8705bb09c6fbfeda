/*
 * Reads the real localisation files from the source tree, so that a damaged, empty or misnamed one
 * fails here and not on a device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocaleInstallerSettings.hpp"
#include "framework/locale/LocalizationFileReader.hpp"

namespace {

using namespace Lanternfold::Locale;
namespace fs = std::filesystem;

// Every shipped localisation file reads, and names a language the app downloads; English is there.
TEST(ShippedFilesTest, EveryFileReadsAndNamesADownloadableLanguage) {
  // MG_SOURCE_DIR comes from the build, so the test does not depend on the directory it is started
  // in.
  const fs::path dir =
      fs::path(MG_SOURCE_DIR) / "content" / "StreamingAssets" / LocaleLocalizationSettings::kDefaultBundleDir;
  LanguagesMapping mapping(LocaleLocalizationSettings::DefaultConfiguredFallbackLanguages(),
                           LocaleLocalizationSettings::DefaultSupportedLanguages());
  const auto& downloadable = mapping.DownloadableLanguagesList();
  bool english = false;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The name without its extension is the language code: en.json gives en, which must be in the
    // mapping's list.
    const std::string lang = entry.path().stem().string();
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(entry.path().extension(), ".json");
    EXPECT_NE(std::find(downloadable.begin(), downloadable.end(), lang), downloadable.end());
    // A new table for each file, or texts from an earlier file would hide an empty one.
    Localization table;
    EXPECT_NO_THROW(LocalizationFileReader::ReadFile(entry.path().string(), table));
    EXPECT_FALSE(table.Strings().empty());
    if (lang == "en") {
      english = true;
      EXPECT_EQ(table.Get("game_errors.retry_button"), "Retry");
      EXPECT_EQ(table.Get("gameloading.response_error_title"), "Login Error");
      // Looks for a real line break, so it also fails if the escape were left in the text as a
      // backslash and an n.
      EXPECT_NE(table.Get("game_errors.force_upgrade_message").find('\n'), std::string::npos);
    }
  }
  // The checks on English run only when its file turns up; without this line a missing en.json
  // would pass unnoticed.
  EXPECT_TRUE(english);
}

}  // namespace
