/*
 * Supplies the language lists a fresh settings object starts with. LanguagesMapping reads both:
 * the first sets what is offered, the second which requested language is replaced by another.
 */
#include "framework/locale/LocaleInstallerSettings.hpp"

namespace Lanternfold::Locale {

std::vector<LanguageSupported> LocaleLocalizationSettings::DefaultSupportedLanguages() {
  using L = LanguageCode;
  std::vector<LanguageSupported> list;
  // Order matters: the first entry is what LanguagesMapping::GetFallback returns for an unmapped
  // language, here en.
  for (L code : {L::EnglishIdentifier, L::SpanishIdentifier, L::GermanIdentifier, L::FrenchIdentifier,
                 L::TurkishIdentifier, L::ItalianIdentifier, L::PortugueseIdentifier, L::RussianIdentifier,
                 L::JapaneseIdentifier, L::KoreanIdentifier, L::BrasilianIdentifier,
                 L::SimplifiedChineseServerIdentifier, L::TraditionalChineseServerIdentifier})
    list.push_back({code});
  return list;
}

std::vector<LanguageFallback> LocaleLocalizationSettings::DefaultConfiguredFallbackLanguages() {
  using L = LanguageCode;
  // Each target is in the supported list above, since LanguagesMapping drops a pair whose target
  // is not. The pt row concerns an offered language, so asking for pt gives br.
  return {
      {L::CatalanIdentifier, L::SpanishIdentifier},
      {L::BasqueIdentifier, L::SpanishIdentifier},
      {L::GalicianIdentifier, L::SpanishIdentifier},
      {L::PortugueseIdentifier, L::BrasilianIdentifier},
      {L::TraditionalChineseIdentifier, L::TraditionalChineseServerIdentifier},
      {L::TraditionalChineseIdentifierCountry, L::TraditionalChineseServerIdentifier},
      {L::TraditionalHongKongChineseIdentifierCountry, L::TraditionalChineseServerIdentifier},
      {L::SimplifiedChineseIdentifier, L::SimplifiedChineseServerIdentifier},
      {L::SimplifiedChineseIdentifierCountry, L::SimplifiedChineseServerIdentifier},
  };
}

}  // namespace Lanternfold::Locale
