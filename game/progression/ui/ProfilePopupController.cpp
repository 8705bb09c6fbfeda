/*
 * Fills the player's profile popup and opens the name editor from it. Each appearance injects the
 * services and then runs Fill, which writes the name, the picture and the statistics rows and at
 * the end fits the labels to the numbers. The services are optional and the views may be absent
 * from the template, so each step tests what it uses and skips what is not there.
 */
#include "game/progression/ui/ProfilePopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/ui/Canvas.hpp"

void ProfilePopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ProfilePopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&ProfilePopupController::_playerModel, OptionalDependency());
  d.Field(&ProfilePopupController::_socialUserManager, OptionalDependency());
  d.WeakField(&ProfilePopupController::_stackController, OptionalDependency());
}

Engyn::Ref<ProfilePopupController> ProfilePopupController::LoadPrefab() {
  return Engyn::Resources::Load<ProfilePopupController>(TemplateName);
}

void ProfilePopupController::OnAppearing() {
  UIViewController::OnAppearing();
  // Has to precede Fill, which returns at once while the player model is null.
  Lanternfold::Dependency::Services::Inject(*this);
  Fill();
}

void ProfilePopupController::Fill() {
  if (!_playerModel) return;
  if (_playerName) _playerName->SetText(_playerModel->Name());
  if (_profileImage)
    AvatarHelper::LoadUserAvatar(_profileImage, _playerModel->Profile.AvatarId(), _socialUserManager.get(),
                                 _playerModel->HighestLevelNotCompleted(), _playerModel->CampaignLanguage(),
                                 {});
  // The member shares ownership of the statistics, so the reference taken below stays valid while
  // the rows are written.
  _playerStatistics = _playerModel->GetPlayerStatistics();
  // The name and picture are already written here; without statistics the rows keep what they last
  // showed.
  if (!_playerStatistics) return;
  const PlayerStatistics& stats = *_playerStatistics;
  // A row missing from the template is skipped, so the calls below need no test of their own.
  auto set = [](const Engyn::Ref<StatController>& row, const char* key, int64_t value) {
    if (row) row->SetValue(key, value);
  };
  set(_rows.score, "tid_profile_rescue_point", stats.Score());
  set(_rows.actualLevel, "tid_profile_max_level", stats.MaxLevel());
  set(_rows.wordsFound, "tid_profile_total_words_found", stats.GetTotalWordsFound());
  set(_rows.bonusWordsFound, "tid_profile_bonus_words_found", stats.GetTotalBonusWordsFound());
  set(_rows.comboStreaks, "tid_profile_combo_streak", stats.ComboStreaks());
  set(_rows.booster1, "", stats.UseHintPowerUp());
  set(_rows.booster2, "", stats.UseSelectPowerUp());
  set(_rows.booster3, "", stats.UseSuperHintPowerUp());
  set(_rows.dailyPuzzleCompleted, "tid_profile_puzzle_completed", stats.DailyPuzzlesCompleted());
  set(_rows.starsReached, "tid_profile_stars_reached", stats.DailyStarsReached());
  // The field names are crossed in the template's contract: each row's key and value belong together.
  PlayerCollectionSection& rescue = PlayerCollectionSection::Of(*_playerModel);
  set(_rows.regionCompleted, "tid_profile_animal_completed", rescue.AnimalCompleted());
  set(_rows.animalCompleted, "tid_profile_region_completed", rescue.RegionCompleted());
  // SetValue has just changed texts and widths. The layout is brought up to date first because
  // UpdateGeometry reads the row's and the number's rectangles, and stale ones would give the
  // label a wrong width.
  Engyn::Canvas::ForceUpdateCanvases();
  // The booster rows are not in this list, so their labels are not refitted. A new row with a
  // dotted label has to be added both here and to the calls above.
  for (const Engyn::Ref<StatController>* row :
       {&_rows.score, &_rows.actualLevel, &_rows.wordsFound, &_rows.bonusWordsFound, &_rows.comboStreaks,
        &_rows.dailyPuzzleCompleted, &_rows.starsReached, &_rows.regionCompleted, &_rows.animalCompleted})
    if (*row) (*row)->UpdateGeometry();
}

void ProfilePopupController::OnEditProfileClick() {
  SoundPlayer::Play("btn_close");
  // The weak reference yields a stack only while that stack is alive; otherwise the click plays
  // its sound and opens nothing.
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
      *stack, EditProfilePopupController::LoadPrefab(), [](EditProfilePopupController& editor) {
        // The source tells the editor who opened it, which decides what it does after the name is
        // saved.
        editor.SetEditionSource(EditProfilePopupController::PlayerNameEditionSource::FromPlayerProfile);
      });
}

void ProfilePopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
