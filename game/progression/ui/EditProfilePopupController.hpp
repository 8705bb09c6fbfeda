#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/progression/IProfileTrackingManager.hpp"
#include "game/progression/ui/AvatarGrid.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

class AvatarsModelCollection;
class GameModel;
class IGameSaver;
class IGameSocialConnectionController;
class IGameSocialUserManager;
class PlayerModel;
class SubscriptionsFeatureStatus;

// The player's name editor: the name typed, checked, saved; then by its opener either closed or
// replaced by the screen the name was asked for (the duel lobby).
class EditProfilePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EditProfilePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "EditProfilePopup";
  using PlayerNameEditionSource = ::PlayerNameEditionSource;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundRect", _parts.backgroundRect);
    v("_changeNameButton", _changeNameButton);
    v("_closeButton", _parts.closeButton);
    v("_editNameBackground", _parts.editNameBackground);
    v("_errorText", _errorText);
    v("_facebookButton", _parts.facebookButton);
    v("_grid", _parts.grid);
    v("_inputField", _inputField);
    v("_titleText", _titleText);
  }
  template <class M>
  static void Methods(M& m) {
    m("ChangeName", &EditProfilePopupController::ChangeName);
    m("Close", &EditProfilePopupController::Close);
    m("OnReceiveFacebook", &EditProfilePopupController::OnReceiveFacebook);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<EditProfilePopupController>& d);

  static Engyn::Ref<EditProfilePopupController> LoadPrefab();

  // Validates and saves; an invalid name shows the error and changes nothing.
  void ChangeName();
  void Close() override;
  void SetEditionSource(PlayerNameEditionSource source) { _editionSource = source; }
  PlayerNameEditionSource EditionSource() const { return _editionSource; }
  const Engyn::Ref<Engyn::InputField>& InputField() const { return _inputField; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ErrorText() const { return _errorText; }
  const Engyn::Ref<AvatarGridSRIA>& Grid() const { return _parts.grid; }
  const Engyn::Ref<Engyn::RectTransform>& BackgroundRect() const { return _parts.backgroundRect; }
  const Engyn::Ref<FacebookButtonController>& FacebookButton() const { return _parts.facebookButton; }

  // The grid's cells: the catalogue by unlock level then id (subscription avatars only while the
  // perks are on), the social picture first when connected or forced; selects the player's own.
  std::vector<AvatarCellModel> FillGrid(bool forceFacebook);
  // The social connection changed (a login or logout, even a failed one).
  void OnReceiveFacebook();
  void SetFacebookButton(bool force);

  // Run once a valid name is saved.
  std::function<void()> OnNameValidated;

 protected:
  void OnStart() override;
  void OnAppeared() override;
  void Update() override;

 private:
  // The template's views that only the grid and the social button need.
  struct Parts {
    Engyn::Ref<Engyn::RectTransform> backgroundRect;
    Engyn::Ref<Engyn::Button> closeButton;
    Engyn::Ref<Engyn::SceneObject> editNameBackground;
    Engyn::Ref<FacebookButtonController> facebookButton;
    Engyn::Ref<AvatarGridSRIA> grid;
  };

  bool SocialConnected() const;

  Parts _parts;
  Engyn::Ref<Engyn::Button> _changeNameButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _errorText;
  Engyn::Ref<Engyn::InputField> _inputField;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<AvatarsModelCollection> _avatarsModelCollection;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  std::shared_ptr<IGameSaver> _gameSaver;
  std::shared_ptr<IProfileTrackingManager> _profileTrackingManager;
  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<IGameSocialUserManager> _socialUsersManager;
  // The name as it was when the popup opened: a save that keeps it tracks nothing.
  std::string _rememberedName;
  bool _firstTime = false;
  // Holds the popup: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  PlayerNameEditionSource _editionSource = PlayerNameEditionSource::Unknown;
  std::string _inputName;
  bool _saved = false;
};
