/*
 * Collects marked localisation keys from registered modules, prints them as a table and checks
 * that a Localization has a text for each key whose group is not filtered. The single test
 * registers MarkedKeys first, then goes from the entries to the table to the validator.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizationUtils.hpp"
#include "framework/locale/LocalizationValidator.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Locale;
using Base::Attributes::LocalizationKeyField;

// Two marked key constants, as a popup class declares them.
struct MarkedKeys {
  static constexpr const char* RetryButton = "game_errors.retry_button";
  static constexpr const char* LoginTitle = "gameloading.response_error_title";
  static std::span<const LocalizationKeyField> LocalizationKeyFields() {
    // Static because the returned span does not own the fields and is read after the call.
    static const std::array<LocalizationKeyField, 2> fields = {{
        {"RetryButton", RetryButton,
         Base::Attributes::GameErrorsLocalizationKeyAttribute("Retry", "retry button")},
        {"LoginTitle", LoginTitle,
         Base::Attributes::GameLoadingLocalizationKeyAttribute("Login Error", "title")},
    }};
    return fields;
  }
};

void RegisterOnce() {
  // The static makes the registration happen once per process, even when the test is repeated; the
  // comma drops its result and stores true.
  static bool done = (Base::OrlathAssemblies::AddModule("Orlath.LocaleCatalogue").Add<MarkedKeys>(), true);
  (void)done;
}

TEST(LocalizationCatalogueTest, EntriesTableAndValidation) {
  RegisterOnce();
  std::vector<LocalizationEntry> mine;
  // The entries may hold keys of other modules in the same program, so only the two above are
  // kept. RetryButton has to come first, as declared.
  for (const auto& e : LocalizationUtils::GetLocalizationEntries())
    if (e.Key == MarkedKeys::RetryButton || e.Key == MarkedKeys::LoginTitle) mine.push_back(e);
  ASSERT_EQ(mine.size(), 2u);
  EXPECT_EQ(
      mine[0].ToString(),
      "[Key: game_errors.retry_button, Description: retry button, DefaultValue: Retry, Group: game errors]");
  const std::string table = LocalizationUtils::LogLocalizationEntries("game loading");
  EXPECT_EQ(table.substr(0, table.find('\n')), "Group\tKey\tDescription\tDefaultValue");
  EXPECT_NE(table.find("\ngame loading\tgameloading.response_error_title\ttitle\tLogin Error"),
            std::string::npos);
  EXPECT_EQ(table.find("retry_button"), std::string::npos);

  Localization table1;
  table1.Set(MarkedKeys::RetryButton, "Retry");
  LocalizationValidator validator;
  // Kept in first place because the erase below removes the first element.
  validator.FilteredGroups = {"game loading"};
  // Other modules' marked keys would be missing too: filter every group but ours.
  for (const auto& e : LocalizationUtils::GetLocalizationEntries())
    if (e.Group != "game errors" && e.Group != "game loading") validator.FilteredGroups.push_back(e.Group);
  // Fills the one group left unfiltered, so nothing in it can fail the check.
  for (const auto& e : LocalizationUtils::GetLocalizationEntries())
    if (e.Group == "game errors") table1.Set(e.Key, "x");
  EXPECT_TRUE(validator.Validate(table1));  // the missing key's group is filtered
  validator.FilteredGroups.erase(validator.FilteredGroups.begin());
  // With its group back in, LoginTitle has no text in table1.
  EXPECT_FALSE(validator.Validate(table1));
}

}  // namespace
