/*
 * Ties the profile popup's template to its code: Fields binds the views by name, Methods exposes
 * the handlers by name, and DescribeDependencies lists the services to inject. OnAppearing then
 * uses all of these to fill the popup through Fill, so the views and services must be in place
 * before the rows are written.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/progression/ui/StatController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class IGameSocialUserManager;
class PlayerModel;
class PlayerStatistics;

// The player's name, picture and statistics, read anew each time it is about to show, with a way
// to the profile editor.
class ProfilePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ProfilePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "ProfilePopup";

  // The rows, in the template's field order.
  struct Rows {
    // Any of these may be empty when the template lacks the row; Fill tests each before using it.
    Engyn::Ref<StatController> actualLevel, bonusWordsFound, booster1, booster2, booster3, comboStreaks,
        dailyPuzzleCompleted, regionCompleted, animalCompleted, score, starsReached, wordsFound;
  };

  template <class V>
  void Fields(V& v) {
    // Runs the base class's fields too; without it the views declared there would not be visited.
    Super::Fields(v);
    // The string is the template's name for the field and must keep matching it, while the member
    // behind it can be renamed or moved, as here into Rows.
    v("_actualLevel", _rows.actualLevel);
    v("_bonusWordsFound", _rows.bonusWordsFound);
    v("_booster1", _rows.booster1);
    v("_booster2", _rows.booster2);
    v("_booster3", _rows.booster3);
    v("_comboStreaks", _rows.comboStreaks);
    v("_dailyPuzzleCompleted", _rows.dailyPuzzleCompleted);
    v("_regionCompleted", _rows.regionCompleted);
    v("_animalCompleted", _rows.animalCompleted);
    v("_playerName", _playerName);
    v("_profileImage", _profileImage);
    v("_score", _rows.score);
    v("_starsReached", _rows.starsReached);
    v("_wordsFound", _rows.wordsFound);
  }
  template <class M>
  static void Methods(M& m) {
    // Looked up by these strings, so renaming a method must leave its string unchanged.
    m("OnEditProfileClick", &ProfilePopupController::OnEditProfileClick);
    m("Close", &ProfilePopupController::Close);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ProfilePopupController>& d);

  static Engyn::Ref<ProfilePopupController> LoadPrefab();

  void OnEditProfileClick();
  void Close() override;
  const Rows& StatRows() const { return _rows; }
  const Engyn::Ref<Engyn::TextLabel>& PlayerName() const { return _playerName; }
  const Engyn::Ref<Engyn::Image>& ProfileImage() const { return _profileImage; }

 protected:
  void OnAppearing() override;

 private:
  void Fill();

  Rows _rows;
  Engyn::Ref<Engyn::TextLabel> _playerName;
  Engyn::Ref<Engyn::Image> _profileImage;
  // Null until the first OnAppearing, and possibly after it, since the dependency is optional.
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<PlayerStatistics> _playerStatistics;
  std::shared_ptr<IGameSocialUserManager> _socialUserManager;
  // Holds the popup: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
