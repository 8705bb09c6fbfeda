/*
 * Builds one table that ties each text key of the shared screens to its English default and a note
 * on where it appears, and adds the class that holds it to the game's module. Register hands over
 * only the type; the table itself is built when LocalizationKeyFields is first called, and later
 * calls return the same storage. Most keys are read from the constants of the screens that show
 * them, which is why so many screen headers are included here.
 */
#include "game/model/ui/GameLocalizationKeys.hpp"

#include <array>

#include "framework/base/OrlathAssemblies.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/board-screens/ui/EndLevelProgressBarWidget.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/map/MapCellData.hpp"
#include "game/map/ui/ChestMonthRewardController.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesTimerWidget.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/StickerPopup.hpp"
#include "game/model/ui/CloseAppView.hpp"
#include "game/model/ui/LanguageLoaderPopup.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/modes/daily/ui/CalendarStickersController.hpp"
#include "game/modes/growing/ui/GrowingLayoutScrollAnimationManager.hpp"
#include "game/modes/infinite/ui/InfiniteContentEndLevelPopupHandler.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/TopBarView.hpp"

using Lanternfold::Base::Attributes::LocalizationKeyField;
using Key = GameScreensLocalizationKeyAttribute;

// Each entry holds the constant's name, the key and a Key with the default text and the note.
// Names are not unique: DescriptionTid stands once for the close-app popup and once for the
// language loader, so entries are told apart by their key. Where an entry uses a class constant, a
// changed key is picked up here at the next build. Where it repeats a literal, as with
// connection_error_title, tid_loading, the weekdays and the resource keys, the string has to be
// changed here by hand along with its other uses.
std::span<const LocalizationKeyField> GameLocalizationKeys::LocalizationKeyFields() {
  // The size is written out and has to match the list, now 58 entries. One entry more without
  // raising it does not compile, while a size that is too large asks for value-initialised entries
  // at the end, which readers of the span would then see as well. Placeholders in the defaults
  // count from zero, and the note says what each one stands for: with 3 and 10, "{0} of {1}
  // levels" reads "3 of 10 levels". A translation may move the placeholders, but their numbers
  // must keep their meaning.
  static const std::array<LocalizationKeyField, 58> fields = {{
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
      // The board's texts over the grid.
      {"_kWordAlreadyFoundMsg", BoardTextFeedbackController::_kWordAlreadyFoundMsg,
       Key("Already found", "board: a bonus word entered again")},
      {"_kWordBlockedMsg", BoardTextFeedbackController::_kWordBlockedMsg,
       Key("That word can't be used here", "board: a word the level does not take")},
      {"_kSelectTileMsg", BoardTextFeedbackController::_kSelectTileMsg,
       Key("Tap a tile to reveal its letter", "board: the letter power-up's prompt")},
      {"kLockedTid", PowerUpButtonController::kLockedTid,
       Key("Unlocks at level {0}", "board: a locked power-up pressed; {0} its unlock level")},
      {"_kOffensiveWordFoundTid", BoardTextFeedbackController::_kOffensiveWordFoundTid,
       Key("Let's keep it friendly!", "board: an offensive word entered")},
      {"_kBonusWordCanNotBeCollectedTid", BoardTextFeedbackController::_kBonusWordCanNotBeCollectedTid,
       Key("No bonus words here", "board: a bonus word where none is collected")},
      {"kBaseCompleteKey", GrowingLayoutScrollAnimationManager::kBaseCompleteKey,
       Key("Base complete!", "growing board: the first part done")},
      {"kStepCompleteKey", GrowingLayoutScrollAnimationManager::kStepCompleteKey,
       Key("Step {0} complete!", "growing board: a step done; {0} the step")},
      {"kCollectedKey", BonusWordsPopupController::kCollectedKey,
       Key("{0}/{1} bonus words collected", "bonus-words popup; {0} found, {1} needed")},
      {"ProgressKey", EndLevelProgressBarWidget::ProgressKey,
       Key("{0} of {1} levels", "level-complete progress; {0} done, {1} in all")},
      // The map's texts.
      {"kComingSoonTid", MapCellData::kComingSoonTid,
       Key("Coming soon", "map: the cell past the last level")},
      {"TitleKey", InfiniteContentEndLevelPopupHandler::TitleKey,
       Key("Random level complete", "level-complete popup of a random level")},
      {"kGetLivesKey", LivesPopupController::kGetLivesKey, Key("Lives", "lives popup: title")},
      {"kNoLivesKey", LivesPopupController::kNoLivesKey, Key("Out of lives!", "lives popup: none left")},
      {"kCurrentHaveKey", LivesPopupController::kCurrentHaveKey,
       Key("Lives you have now", "lives popup: the count's caption")},
      {"kFullLivesKey", LivesTimerWidget::kFullLivesKey, Key("Full", "lives timer: no life missing")},
      // The calendar: the weekday row (Sunday first) and the month chest's reward popup.
      {"DaySunday", "day_sunday", Key("Sun", "calendar: weekday column")},
      {"DayMonday", "day_monday", Key("Mon", "calendar: weekday column")},
      {"DayTuesday", "day_tuesday", Key("Tue", "calendar: weekday column")},
      {"DayWednesday", "day_wednesday", Key("Wed", "calendar: weekday column")},
      {"DayThursday", "day_thursday", Key("Thu", "calendar: weekday column")},
      {"DayFriday", "day_friday", Key("Fri", "calendar: weekday column")},
      {"DaySaturday", "day_saturday", Key("Sat", "calendar: weekday column")},
      {"BadgeKey", ChestMonthRewardController::BadgeKey,
       Key("Month reward", "month chest: the reward popup's badge")},
      {"_kTitleTid", CalendarStickersController::_kTitleTid,
       Key("Curiosities", "calendar: the stickers' title")},
      {"UnlockKey", StickerPopup::UnlockKey,
       Key("Reach {0} stars to unlock", "sticker popup; {0} the stars")},
      {"kUnknownWorldKey", MapNameController::kUnknownWorldKey,
       Key("Unknown land", "map: a world with no name")},
      // The shell's texts.
      {"OfflineTitleKey", GameErrorHandler::OfflineTitleKey, Key("You are offline", "offline popup: title")},
      {"OfflineMessageKey", GameErrorHandler::OfflineMessageKey,
       Key("Connect to the internet to use this.", "offline popup")},
      {"OfflineButtonKey", GameErrorHandler::OfflineButtonKey, Key("OK", "offline popup: close")},
      {"InvalidDeviceTitleKey", GameLoadingController::InvalidDeviceTitleKey,
       Key("Device not supported", "unsupported-device alert: title")},
      {"InvalidDeviceMessageKey", GameLoadingController::InvalidDeviceMessageKey,
       Key("This device does not have enough memory to run the game.", "unsupported-device alert")},
      {"kLevelButtonKey", MainMenuController::kLevelButtonKey,
       Key("Level {0}", "main menu: play; {0} the level")},
      {"LevelKey", TopBarView::LevelKey, Key("Level {0}", "top bar; {0} the level")},
      {"LevelRandomKey", TopBarView::LevelRandomKey, Key("Random level", "top bar of a random level")},
      // The resource vocabulary's keys.
      {"GOLD", "tid_gold", Key("Coins", "resource")},
      {"POWER_UP_SELECT", "tid_select_power_up", Key("Select", "resource")},
      {"POWER_UP_HINT", "tid_hint_power_up", Key("Hint", "resource")},
      {"POWER_UP_SUPER_HINT", "tid_super_hint_power_up", Key("Super hint", "resource")},
      {"LIVE_SINGLE", "tid_live_single", Key("Life", "resource, one")},
      {"LIVE_PLURAL", "tid_live_plural", Key("Lives", "resource, several")},
      {"SPINNING_WHEEL_TICKET", "tid_ticket", Key("Tickets", "resource")},
  }};
  // The span does not own the entries. It stays valid after the return because the array is
  // static; with a plain local array it would point at storage that is already gone.
  return fields;
}

// Safe to call repeatedly: the work sits in the initialiser of a local static, which the language
// runs on the first call only, even if several threads arrive together. It does nothing until
// somebody calls it, so a reader of the module that comes before the first call does not find this
// type there.
void GameLocalizationKeys::Register() {
  // The comma operator runs the registration, drops what Add returns and yields true, so the flag
  // can be a bool whatever type Add gives back. The outer parentheses are needed: without them the
  // comma would end the initialiser and the compiler would expect a second variable. The flag
  // carries no information, and the cast to void below only keeps the compiler from warning that
  // it is unused.
  static bool done =
      (Lanternfold::Base::OrlathAssemblies::AddModule(Lanternfold::Base::OrlathAssemblies::GameAssembly)
           .Add<GameLocalizationKeys>(),
       true);
  (void)done;
}
