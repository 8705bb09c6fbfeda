/*
 * Matches a culture name against a fixed table of number separators. The constructor keeps the
 * name whether or not it is found, and a found row replaces the invariant format the pointer
 * starts with.
 */
#include "framework/locale/CultureInfo.hpp"

#include <array>
#include <utility>

namespace Lanternfold::Locale {

namespace {
constexpr std::string_view kNbsp = "\u00A0";
constexpr std::string_view kNarrowNbsp = "\u202F";

// The cultures the localization manager names, with their separators.
const std::array<std::pair<std::string_view, Utils::NumberFormat>, 12> kCultures = {{
    {"en-US", {".", ",", "-", "%", false}},
    {"es-ES", {",", ".", "-", "%", true}},
    {"de-DE", {",", ".", "-", "%", true}},
    {"fr-FR", {",", kNarrowNbsp, "-", "%", true}},
    {"tr-TR", {",", ".", "-", "%", false}},
    {"it-IT", {",", ".", "-", "%", false}},
    {"pt-PT", {",", kNbsp, "-", "%", false}},
    {"pt-BR", {",", ".", "-", "%", false}},
    {"ru-RU", {",", kNbsp, "-", "%", true}},
    {"ja-JP", {".", ",", "-", "%", false}},
    {"ko-KR", {".", ",", "-", "%", false}},
    {"zh-CN", {".", ",", "-", "%", false}},
}};
}  // namespace

CultureInfo::CultureInfo(std::string_view name) : _name(name) {
  for (const auto& [cultureName, format] : kCultures) {
    if (cultureName == name) {
      // Points into the table, which lives as long as the program, so copies of this object can
      // share the row. Matching is exact: "de" does not find "de-DE".
      _format = &format;
      return;
    }
  }
}

}  // namespace Lanternfold::Locale
