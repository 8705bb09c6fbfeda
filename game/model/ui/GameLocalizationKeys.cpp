#include "game/model/ui/GameLocalizationKeys.hpp"

#include <array>

#include "framework/base/OrlathAssemblies.hpp"
#include "game/model/ui/CloseAppView.hpp"
#include "game/model/ui/LanguageLoaderPopup.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"

using Lanternfold::Base::Attributes::LocalizationKeyField;
using Key = GameScreensLocalizationKeyAttribute;

std::span<const LocalizationKeyField> GameLocalizationKeys::LocalizationKeyFields() {
  static const std::array<LocalizationKeyField, 23> fields = {{
      {"DefaultConfirmTid", ConfirmationPopupController::kStandardOKButton,
       Key("OK", "confirmation popup: confirm")},
      {"DefaultSecondTid", ConfirmationPopupController::kStandardCancelButton,
       Key("Cancel", "confirmation popup: second")},
      {"kTitleTid", "connection_error_title", Key("Connection lost", "connection-error popup: title")},
      {"kDescriptionTid", "connection_error_desc",
       Key("We could not reach the game's servers. Please check your connection and try again.",
           "connection-error popup")},
      {"kButtonTid", "connection_error_button", Key("OK", "connection-error popup: close")},
      {"LoadingTid", "tid_loading", Key("Loading...", "loading overlay")},
      {"_kPaginationTid", "pagination_text", Key("{0}/{1}", "page indicator; {0} the page, {1} the count")},
      {"TitleTid", CloseAppView::TitleTid, Key("Leave the game?", "close-app popup: title")},
      {"DescriptionTid", CloseAppView::DescriptionTid,
       Key("Do you want to close Mossglyphs?", "close-app popup")},
      {"YesTid", CloseAppView::YesTid, Key("Yes", "close-app popup: leave")},
      {"NoTid", CloseAppView::NoTid, Key("No", "close-app popup: stay")},
      {"NoAdsTitleTid", RewardPopupResourceWidget::NoAdsTitleTid,
       Key("No Ads", "reward line of the ad removal")},
      {"DescriptionTid", LanguageLoaderPopup::DescriptionTid,
       Key("Changing the puzzle language to {0}...", "language loader; {0} the language's name")},
      {"LanguageLevelTid", LanguageLevelTid, Key("Level {0}", "language row: the player's level in it")},
      {"EnglishNameTid", EnglishNameTid, Key("English", "the shipped language's name")},
      {"EnglishShortNameTid", EnglishShortNameTid, Key("EN", "the shipped language's short name")},
      // The resource vocabulary's keys.
      {"GOLD", "tid_gold", Key("Coins", "resource")},
      {"POWER_UP_SELECT", "tid_select_power_up", Key("Select", "resource")},
      {"POWER_UP_HINT", "tid_hint_power_up", Key("Hint", "resource")},
      {"POWER_UP_SUPER_HINT", "tid_super_hint_power_up", Key("Super hint", "resource")},
      {"LIVE_SINGLE", "tid_live_single", Key("Life", "resource, one")},
      {"LIVE_PLURAL", "tid_live_plural", Key("Lives", "resource, several")},
      {"SPINNING_WHEEL_TICKET", "tid_ticket", Key("Tickets", "resource")},
  }};
  return fields;
}

void GameLocalizationKeys::Register() {
  static bool done =
      (Lanternfold::Base::OrlathAssemblies::AddModule(Lanternfold::Base::OrlathAssemblies::GameAssembly)
           .Add<GameLocalizationKeys>(),
       true);
  (void)done;
}
