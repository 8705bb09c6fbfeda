/*
 * Declares the parts of an avatar picker: a cell model, the grid adapter that keeps a list of them
 * in its parameters, the holder that ties a grid item to its cell behaviour, and a timed message.
 * The grid's two select handlers take a cell model, which is also the shape of the callback a cell
 * gets in Init along with its locked state. Models are passed and kept as values, so the grid, its
 * selection and a cell can hold separate copies that still share one AvatarModel.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/AvatarModel.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/GridAdapter.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::Base {
class IPlayerData;
}
// Named ahead of its definition because AvatarItemViewsHolder, higher up, already holds a Ref to
// it.
class AvatarCellController;
class IGameSocialUserManager;
class PlayerModel;
class SubscriptionsFeatureStatus;

// One cell of the avatar grid: a catalogue avatar, or the player's social picture.
struct AvatarCellModel {
  // May be null, in which case UnlockLevel() gives 0.
  std::shared_ptr<AvatarModel> Avatar;
  bool IsFacebook = false;
  bool Selected = false;

  // Returns a reference, so the string must live in something that outlasts the call and not in a
  // local.
  const std::string& Id() const;
  // An avatar with UnlockLevel 12 gives 12; a cell without one gives 0 instead of dereferencing
  // null, so a player on level 1 is not below it.
  int32_t UnlockLevel() const { return Avatar ? Avatar->UnlockLevel : 0; }
};

struct AvatarParams : Engyn::GridParams {
  std::vector<AvatarCellModel> Data;
};

class AvatarItemViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  // Empty at first. CollectViews is the one member able to fill the private handle, so code that
  // reads it earlier must expect none.
  const Engyn::Ref<AvatarCellController>& Cell() const { return _avatarCellController; }

 private:
  Engyn::Ref<AvatarCellController> _avatarCellController;
};

// The lock message: fades in, holds, fades out; a new message starts it again. Timed in its own
// Update so that closing never ends a routine from inside.
class AvatarGridMessage : public Engyn::Behaviour {
  ENGYN_TYPE(AvatarGridMessage, (Engyn::Behaviour))
 public:
  // Laid end to end the three phases last 1.6: an elapsed time of 0.1 falls in the fade-in, 1.0 in
  // the hold, and 1.5 halfway through the fade-out, which begins at 1.4.
  static constexpr float kFadeIn = 0.2f;
  static constexpr float kHold = 1.2f;
  static constexpr float kFadeOut = 0.2f;

  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited first. The strings below are keys of their own, so
    // renaming a member does not rename its key.
    Super::Fields(v);
    v("_closeButton", _closeButton);
    v("_message", _message);
    v("_visuals", _visuals);
  }

  void Init();
  void ShowUnlockMessage(const AvatarCellModel& cell);
  void Show();
  void Hide();
  void StopAnimation();
  void OnButtonClose();

  bool Playing() const { return _playing; }
  bool Shown() const;
  float Elapsed() const { return _elapsed; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Message() const { return _message; }
  const Engyn::Ref<Engyn::CanvasGroup>& Visuals() const { return _visuals; }

 protected:
  void Update() override;

 private:
  void SetAlpha(float alpha);

  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _message;
  Engyn::Ref<Engyn::CanvasGroup> _visuals;
  float _elapsed = 0.f;
  // Needed beside _elapsed, because an elapsed time of 0 alone cannot tell a message that has just
  // begun from an idle one.
  bool _playing = false;
};

// The edit-profile popup's avatar grid. Locked cells (the player's level below the avatar's)
// answer a press with the lock message and keep the selection.
class AvatarGridSRIA : public Engyn::GridAdapter<AvatarParams, AvatarItemViewsHolder> {
  ENGYN_TYPE(AvatarGridSRIA, (Engyn::GridAdapter<AvatarParams, AvatarItemViewsHolder>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_messageFeedback", _messageFeedback);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AvatarGridSRIA>& d);

  void Init(std::vector<AvatarCellModel> data);
  void SetItems(const std::vector<AvatarCellModel>& items);
  void MarkSelectedAvatar();
  void OnSelectAvatar(const AvatarCellModel& cell);
  void OnSelectLockedAvatar(const AvatarCellModel& cell);
  bool IsLocked(const AvatarCellModel& cell) const;

  const std::vector<AvatarCellModel>& Cells() const { return _Params.Data; }
  const Engyn::Ref<AvatarGridMessage>& MessageFeedback() const { return _messageFeedback; }

  // A copy of the cell, not a pointer into the list: its Selected flag does not follow later
  // changes to the grid's cells. Empty means that no avatar is selected.
  std::optional<AvatarCellModel> SelectedAvatar;

 protected:
  void Start() override;
  void UpdateViewsHolder(AvatarItemViewsHolder& holder) override;

 private:
  void Fill();

  // A second list beside _Params.Data. Cells() reads the parameters, so a change made here does
  // not show there until it is carried over.
  std::vector<AvatarCellModel> _data;
  Engyn::Ref<AvatarGridMessage> _messageFeedback;
  std::shared_ptr<Lanternfold::Base::IPlayerData> _playerData;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  bool _started = false;
  bool _filled = false;
};

// On the cell template: the picture, its lock, social and selection marks.
class AvatarCellController : public Engyn::Behaviour {
  ENGYN_TYPE(AvatarCellController, (Engyn::Behaviour))
 public:
  using SelectAction = std::function<void(const AvatarCellModel&)>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_avatar", _avatar);
    v("_emptyAvatar", _emptyAvatar);
    v("_facebookObject", _facebookObject);
    v("_lockEffect", _lockEffect);
    v("_lockVisuals", _lockVisuals);
    v("_selectedSprite", _selectedSprite);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPressAvatar", &AvatarCellController::OnPressAvatar);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AvatarCellController>& d);

  // The caller works out the lock and hands it in with the model, so both describe the cell as it
  // was at this call.
  void Init(const AvatarCellModel& cellModel, SelectAction onSelectAvatar, bool locked);
  void OnPressAvatar();

  const AvatarCellModel& CellModel() const { return _cellModel; }
  bool Locked() const { return _locked; }
  // Reads the mark in the scene and not _cellModel.Selected, so it tells what is displayed.
  // Without a mark it is false.
  bool SelectedShown() const { return _selectedSprite && _selectedSprite->ActiveSelf(); }

 private:
  void OnLoadFacebookAvatar(bool failed);
  void SetAvatarAlpha(float alpha);

  Engyn::Ref<Engyn::Image> _avatar;
  AvatarCellModel _cellModel;
  Engyn::Ref<Engyn::SceneObject> _emptyAvatar;
  Engyn::Ref<Engyn::SceneObject> _facebookObject;
  Engyn::Ref<Engyn::Image> _lockEffect;
  Engyn::Ref<Engyn::SceneObject> _lockVisuals;
  SelectAction _onSelectAvatar;
  Engyn::Ref<Engyn::SceneObject> _selectedSprite;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<IGameSocialUserManager> _socialUsersManager;
  bool _injected = false;
  bool _locked = false;
};
