/*
 * Checks the tables that turn language texts into enumerators, fallbacks, download lists and
 * cultures, with no app or network. The enumeration tests read descriptions both ways through
 * EnumUtils, first on a small made-up enumeration and then on LanguageCode. The mapping tests
 * build a LanguagesMapping from fallback pairs and supported languages and read it back through
 * its lookups, or expect the constructor to throw. No test shares state with another, so they can
 * run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/locale/LanguagesMapping.hpp"
#include "framework/locale/LocaleInstallerSettings.hpp"
#include "framework/locale/LocalizationManager.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold::Locale;
using Lanternfold::Utils::EnumUtils;
using L = LanguageCode;

LanguagesMapping DefaultMapping() {
  return LanguagesMapping(LocaleLocalizationSettings::DefaultConfiguredFallbackLanguages(),
                          LocaleLocalizationSettings::DefaultSupportedLanguages());
}

// A test enumeration: an enumerator without description, one with two, one sharing a text.
#define TEST_ENUM_VALUES(X) \
  X(Zero, 0)                \
  X(One, 1, "one", "uno")   \
  X(Two, 2, "two")          \
  X(Also, 3, "uno")
// Zero is both the value 0 and the first one declared, and unknown texts give it below.
ORLATH_DESCRIBED_ENUM(TestEnum, int32_t, TEST_ENUM_VALUES)

TEST(EnumUtilsTest, DescriptionsNamesAndUnknownValues) {
  EXPECT_EQ(EnumUtils<TestEnum>::GetDescription(TestEnum::One), "one");  // the first one counts
  EXPECT_EQ(EnumUtils<TestEnum>::GetDescription(TestEnum::Zero), "");
  EXPECT_EQ(EnumUtils<TestEnum>::GetDescription(TestEnum::Zero, "def"), "def");
  EXPECT_EQ(EnumUtils<TestEnum>::GetDescription(static_cast<TestEnum>(9), "def"), "def");
  // One and Also both carry "uno", so Also does not read back from its own text.
  EXPECT_EQ(EnumUtils<TestEnum>::FromDescription("uno"), TestEnum::One);  // declaration order
  EXPECT_EQ(EnumUtils<TestEnum>::FromDescription("two"), TestEnum::Two);
  // "Two" is the enumerator's name while its description is "two": names are not searched.
  EXPECT_EQ(EnumUtils<TestEnum>::FromDescription("Two"), TestEnum::Zero);  // case matters
  EXPECT_EQ(EnumUtils<TestEnum>::FromDescription(""), TestEnum::Zero);
  EXPECT_EQ(ToString(TestEnum::Also), "Also");
  EXPECT_EQ(ToString(static_cast<TestEnum>(-7)), "-7");
}

TEST(LanguageCodeTest, TextsRoundTripAndUnknownIsEnglish) {
  for (const auto& entry : EnumUtils<LanguageCode>::Entries()) {
    // Stops the test on a language without a text, as the next line reads element 0. A text shared
    // by two languages would fail there too, since the first one declared wins.
    ASSERT_EQ(entry.Descriptions.size(), 1u) << entry.Name;
    EXPECT_EQ(EnumUtils<LanguageCode>::FromDescription(entry.Descriptions[0]), entry.Value) << entry.Name;
  }
  EXPECT_EQ(static_cast<int>(L::BrasilianIdentifier), 31);
  EXPECT_EQ(static_cast<int>(L::TraditionalHongKongChineseIdentifierCountry), 39);
  // Differs from "zh-Hant" in case alone. The result cannot tell an unknown text from "en".
  EXPECT_EQ(EnumUtils<LanguageCode>::FromDescription("zh-hant"), L::EnglishIdentifier);
  EXPECT_EQ(EnumUtils<LanguageCode>::FromDescription("nl"), L::EnglishIdentifier);
}

TEST(LanguagesMappingTest, DefaultMappingTable) {
  const LanguagesMapping mapping = DefaultMapping();
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"ca", "es"},    {"eu", "es"},      {"gl", "es"},    {"pt", "br"}, {"zh-Hant", "tw"}, {"zh-TW", "tw"},
      {"zh-HK", "tw"}, {"zh-Hans", "zh"}, {"zh-CN", "zh"}, {"en", "en"}, {"es", "es"},      {"de", "de"},
      {"fr", "fr"},    {"tr", "tr"},      {"it", "it"},    {"ru", "ru"}, {"ja", "ja"},      {"ko", "ko"},
      {"br", "br"},    {"zh", "zh"},      {"tw", "tw"}};
  // The rows hold nine languages that use another and twelve that use themselves, 21 in all. The
  // size check catches an entry the rows do not list.
  EXPECT_EQ(mapping.ConfiguredFallbackLanguages().size(), rows.size());
  for (const auto& [requested, used] : rows) {
    EXPECT_EQ(mapping.FindFallback(requested).value_or("<none>"), used) << requested;
    EXPECT_EQ(mapping.GetFallback(requested), used) << requested;
  }
  EXPECT_EQ(mapping.FindFallback("nl"), std::nullopt);
  EXPECT_EQ(mapping.FindFallback(""), std::nullopt);
  EXPECT_EQ(mapping.FindFallback("ES"), std::nullopt);  // exact texts
  // GetFallback answers even for an unknown language, so a caller who must tell the two apart
  // needs FindFallback.
  EXPECT_EQ(mapping.GetFallback("nl"), "en");           // the first supported language
  EXPECT_EQ(mapping.SupportedLanguages(), (std::vector<std::string>{"en", "es", "de", "fr", "tr", "it", "pt",
                                                                    "ru", "ja", "ko", "br", "zh", "tw"}));
  // Each supported language gives way to its fallback and repeats are dropped: pt becomes br in
  // seventh place, the later br adds nothing, and 13 languages leave 12 files.
  EXPECT_EQ(
      mapping.DownloadableLanguagesList(),
      (std::vector<std::string>{"en", "es", "de", "fr", "tr", "it", "br", "ru", "ja", "ko", "zh", "tw"}));
}

TEST(LanguagesMappingTest, SettingsChecksAndSkippedFallbacks) {
  struct Case {
    const char* name;
    std::vector<LanguageFallback> fallbacks;
    std::vector<LanguageSupported> supported;
    const char* error;  // nullptr: builds
  };
  const std::vector<Case> cases = {
      {"repeated supported",
       {},
       {{L::EnglishIdentifier}, {L::SpanishIdentifier}, {L::EnglishIdentifier}},
       LanguagesMapping::DuplicatedMessage},
      {"repeated fallback source",
       {{L::CatalanIdentifier, L::EnglishIdentifier}, {L::CatalanIdentifier, L::EnglishIdentifier}},
       {{L::EnglishIdentifier}},
       LanguagesMapping::DuplicatedMessage},
      {"no supported language", {}, {}, LanguagesMapping::NoLanguageMessage},
      {"fallback to an unsupported language is skipped, so its repeat is no repeat",
       {{L::CatalanIdentifier, L::SpanishIdentifier}, {L::CatalanIdentifier, L::EnglishIdentifier}},
       {{L::EnglishIdentifier}},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.error) {
      try {
        // Built only for the exception; a constructor that returns reaches the failure below.
        LanguagesMapping(c.fallbacks, c.supported);
        ADD_FAILURE() << "no failure";
      } catch (const Engyn::ArgumentError& e) {
        // The message tells a repeated entry from a missing language, as both throw the same type.
        EXPECT_STREQ(e.what(), c.error);
      }
    } else {
      LanguagesMapping mapping(c.fallbacks, c.supported);
      // The pair from ca to es is dropped because es is not supported here, so ca to en must be
      // the one that stands.
      EXPECT_EQ(mapping.FindFallback("ca").value_or("<none>"), "en");
    }
  }
}

TEST(LanguagesMappingTest, SupportedSourceOfAFallbackKeepsTheFallback) {
  // pt is supported and also mapped to br: the pair wins, and br is the file that is downloaded.
  LanguagesMapping mapping({{L::PortugueseIdentifier, L::BrasilianIdentifier}},
                           {{L::PortugueseIdentifier}, {L::BrasilianIdentifier}});
  EXPECT_EQ(mapping.GetFallback("pt"), "br");
  EXPECT_EQ(mapping.DownloadableLanguagesList(), std::vector<std::string>{"br"});
}

TEST(LanguageCultureTest, CultureOfEachLanguage) {
  // nl and pt-PT get en-US, while the three Chinese texts with a country get a culture with an
  // empty name. tw shares zh-CN with zh.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"en", "en-US"}, {"nl", "en-US"}, {"pt-PT", "en-US"},   {"es", "es-ES"},      {"gl", "es-ES"},
      {"eu", "es-ES"}, {"ca", "es-ES"}, {"de", "de-DE"},      {"fr", "fr-FR"},      {"tr", "tr-TR"},
      {"it", "it-IT"}, {"pt", "pt-PT"}, {"ru", "ru-RU"},      {"ja", "ja-JP"},      {"ko", "ko-KR"},
      {"zh", "zh-CN"}, {"tw", "zh-CN"}, {"zh-Hans", "zh-CN"}, {"zh-Hant", "zh-CN"}, {"br", "pt-BR"},
      {"zh-CN", ""},   {"zh-TW", ""},   {"zh-HK", ""}};
  for (const auto& [lang, culture] : rows)
    EXPECT_EQ(LocalizationManager::GetCultureInfo(lang).Name(), culture) << lang;
  // The culture's separators reach the formatter.
  EXPECT_EQ(CultureInfo("de-DE").NumberFormat().decimalSeparator, ",");
  EXPECT_EQ(CultureInfo("").NumberFormat().decimalSeparator, ".");
}

}  // namespace
