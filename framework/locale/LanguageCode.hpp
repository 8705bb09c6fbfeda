/*
 * Lists the known languages once, as rows of name, number and text, and builds the enum from them.
 * The two small structs carry these codes through the settings, one for an offered language and
 * one for a replacement pair. Their Fields methods hand each member to a visitor under its name.
 */
#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

namespace Lanternfold::Locale {

// Numbers are written out, so inserting a row leaves the others unchanged. A new last row needs a
// backslash on the row before it, or the macro ends early.
#define ORLATH_LANGUAGE_CODES(X)                      \
  X(EnglishIdentifier, 0, "en")                       \
  X(SpanishIdentifier, 1, "es")                       \
  X(GermanIdentifier, 2, "de")                        \
  X(FrenchIdentifier, 3, "fr")                        \
  X(TurkishIdentifier, 4, "tr")                       \
  X(ItalianIdentifier, 5, "it")                       \
  X(PortugueseIdentifier, 6, "pt")                    \
  X(RussianIdentifier, 7, "ru")                       \
  X(JapaneseIdentifier, 8, "ja")                      \
  X(KoreanIdentifier, 9, "ko")                        \
  X(SimplifiedChineseServerIdentifier, 10, "zh")      \
  X(TraditionalChineseServerIdentifier, 11, "tw")     \
  X(BrasilianIdentifier, 31, "br")                    \
  X(GalicianIdentifier, 32, "gl")                     \
  X(BasqueIdentifier, 33, "eu")                       \
  X(CatalanIdentifier, 34, "ca")                      \
  X(SimplifiedChineseIdentifier, 35, "zh-Hans")       \
  X(TraditionalChineseIdentifier, 36, "zh-Hant")      \
  X(SimplifiedChineseIdentifierCountry, 37, "zh-CN")  \
  X(TraditionalChineseIdentifierCountry, 38, "zh-TW") \
  X(TraditionalHongKongChineseIdentifierCountry, 39, "zh-HK")

// The languages the app knows; each enumerator's description is its language text, which
// compares exactly (case matters). An unknown text reads as English.
ORLATH_DESCRIBED_ENUM(LanguageCode, int32_t, ORLATH_LANGUAGE_CODES)

// One language the app offers.
struct LanguageSupported {
  // The struct declares no constructor, so it stays an aggregate and `{code}` can build one, as
  // the default settings do.
  LanguageCode Language = LanguageCode::EnglishIdentifier;
  template <class V>
  void Fields(V& v) {
    v("Language", Language);
  }
};

// When the device asks for Selected, use Fallback.
struct LanguageFallback {
  // Declared because the constructor below suppresses the implicit one; without it, no pair could
  // be made before its values are known.
  LanguageFallback() = default;
  LanguageFallback(LanguageCode selected, LanguageCode fallback) : Selected(selected), Fallback(fallback) {}
  LanguageCode Selected = LanguageCode::EnglishIdentifier;
  LanguageCode Fallback = LanguageCode::EnglishIdentifier;
  template <class V>
  void Fields(V& v) {
    v("Selected", Selected);
    v("Fallback", Fallback);
  }
};

}  // namespace Lanternfold::Locale
