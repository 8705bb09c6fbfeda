/*
 * Drives the avatar picker: a grid of recycled cells, the cells themselves and a message that
 * fades in and out. The grid binds each visible cell to a row of _Params.Data together with a
 * callback, and a press comes back through it to move the selection or show the level needed. A
 * new selection is written to the rows first, then the visible cells are bound again. Init may
 * come before Start, in which case Start does the filling. Handlers and callbacks hold weak
 * references and do nothing once their owner is gone.
 */
#include "game/progression/ui/AvatarGrid.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/base/IPlayerData.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {
// Id returns a reference, so a cell without an avatar needs an id that outlives the call.
const std::string kNoId;
constexpr const char* kLockedKey = "profile_avatar_locked_level";
}  // namespace

const std::string& AvatarCellModel::Id() const {
  return Avatar ? Avatar->Id : kNoId;
}

void AvatarItemViewsHolder::CollectViews() {
  if (root) _avatarCellController = root->GetSceneObject().GetComponent<AvatarCellController>();
}

// --- lock message

void AvatarGridMessage::Init() {
  Hide();
  if (_closeButton) {
    Engyn::WeakRef<AvatarGridMessage> self(Engyn::Ref<AvatarGridMessage>(this));
    // Fill runs Init again on each refill; clearing first keeps the handlers from piling up.
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener([self] {
      if (auto message = self.Lock()) message->OnButtonClose();
    });
  }
  _playing = false;
}

void AvatarGridMessage::ShowUnlockMessage(const AvatarCellModel& cell) {
  if (_message) {
    _message->SetStoredKey(kLockedKey, {std::to_string(cell.UnlockLevel())});
    _message->InitLocalizedKey();
    _message->LocalizeText();
  }
  // Starting from zero also restarts a message that is still showing.
  SetAlpha(0.f);
  _elapsed = 0.f;
  _playing = true;
  Show();
}

void AvatarGridMessage::Show() {
  if (_visuals) _visuals->GetSceneObject().SetActive(true);
}

void AvatarGridMessage::Hide() {
  if (_visuals) _visuals->GetSceneObject().SetActive(false);
}

bool AvatarGridMessage::Shown() const {
  return _visuals && _visuals->GetSceneObject().ActiveSelf();
}

void AvatarGridMessage::StopAnimation() {
  if (!_playing) return;
  _playing = false;
  SetAlpha(0.f);
  Hide();
}

void AvatarGridMessage::OnButtonClose() {
  StopAnimation();
  // StopAnimation returns early when nothing is playing, so the hide is done here as well.
  Hide();
}

void AvatarGridMessage::Update() {
  if (!_playing) return;
  // Unscaled time, so the fade does not follow the game's time scale.
  _elapsed += Engyn::Time::unscaledDeltaTime();
  if (_elapsed < kFadeIn) {
    SetAlpha(_elapsed / kFadeIn);
  } else if (_elapsed < kFadeIn + kHold) {
    SetAlpha(1.f);
  } else if (_elapsed < kFadeIn + kHold + kFadeOut) {
    // Falls from 1 to 0 over the last phase: halfway through kFadeOut the alpha is 1 - 0.5 = 0.5.
    SetAlpha(1.f - (_elapsed - kFadeIn - kHold) / kFadeOut);
  } else {
    StopAnimation();
  }
}

void AvatarGridMessage::SetAlpha(float alpha) {
  if (_visuals) _visuals->SetAlpha(std::clamp(alpha, 0.f, 1.f));
}

// --- grid

void AvatarGridSRIA::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<AvatarGridSRIA>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AvatarGridSRIA::_playerData, OptionalDependency());
  d.Field(&AvatarGridSRIA::_subscriptionsFeatureStatus, OptionalDependency());
}

void AvatarGridSRIA::Init(std::vector<AvatarCellModel> data) {
  Lanternfold::Dependency::Services::Inject(*this);
  _data = std::move(data);
  _filled = false;
  // The grid lays its lines out once started; an earlier Init waits for it.
  if (_started) Fill();
}

void AvatarGridSRIA::Start() {
  GridAdapter::Start();
  _started = true;
  if (!_filled) Fill();
}

void AvatarGridSRIA::Fill() {
  _filled = true;
  SetItems(_data);
  if (_messageFeedback) {
    _messageFeedback->GetSceneObject().SetActive(true);
    _messageFeedback->Init();
  }
  if (_Params.itemPrefab) _Params.itemPrefab->SetActive(false);
  // Comes after SetItems, which has just replaced the rows and their Selected flags with those of
  // _data; an earlier choice is put back here.
  MarkSelectedAvatar();
}

void AvatarGridSRIA::SetItems(const std::vector<AvatarCellModel>& items) {
  _Params.Data = items;
  if (_started) ResetItems(static_cast<int>(_Params.Data.size()));
}

void AvatarGridSRIA::MarkSelectedAvatar() {
  // Without a choice the Selected flags stay as the caller of Init set them.
  if (!SelectedAvatar) return;
  // Each row is rewritten, so the previous choice loses its mark in the same pass, including rows
  // that are scrolled out of view.
  for (auto& cell : _Params.Data) cell.Selected = cell.Id() == SelectedAvatar->Id();
  for (AvatarItemViewsHolder* holder : VisibleCells()) UpdateViewsHolder(*holder);
}

void AvatarGridSRIA::OnSelectAvatar(const AvatarCellModel& cell) {
  // Copied before the rebinding below, which overwrites the cell's own model that a press passes
  // in by reference.
  SelectedAvatar = cell;
  MarkSelectedAvatar();
}

void AvatarGridSRIA::OnSelectLockedAvatar(const AvatarCellModel& cell) {
  if (_messageFeedback) _messageFeedback->ShowUnlockMessage(cell);
}

bool AvatarGridSRIA::IsLocked(const AvatarCellModel& cell) const {
  if (cell.IsFacebook) return false;
  const int32_t level = _playerData ? _playerData->Level() : 0;
  // Reaching the unlock level is enough: for 5, level 4 is locked and level 5 is not. Without
  // player data the level counts as 0.
  return level < cell.UnlockLevel();
}

void AvatarGridSRIA::UpdateViewsHolder(AvatarItemViewsHolder& holder) {
  if (holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size())) return;
  if (!holder.Cell()) return;
  const AvatarCellModel& cell = _Params.Data[static_cast<size_t>(holder.ItemIndex)];
  // Decided once per binding: the cell's look and the outcome of a press both use this answer
  // until the cell is bound again.
  const bool locked = IsLocked(cell);
  // The cell lives inside this grid, but a press may come after a rebuild: held weakly.
  Engyn::WeakRef<AvatarGridSRIA> self(Engyn::Ref<AvatarGridSRIA>(this));
  holder.Cell()->Init(
      cell,
      [self, locked](const AvatarCellModel& pressed) {
        auto grid = self.Lock();
        if (!grid) return;
        if (locked)
          grid->OnSelectLockedAvatar(pressed);
        else
          grid->OnSelectAvatar(pressed);
      },
      locked);
}

// --- cell

void AvatarCellController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AvatarCellController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AvatarCellController::_playerModel, OptionalDependency());
  d.Field(&AvatarCellController::_socialUsersManager, OptionalDependency());
}

void AvatarCellController::Init(const AvatarCellModel& cellModel, SelectAction onSelectAvatar, bool locked) {
  // A recycled cell passes through here many times; the flag keeps the injection and the press
  // listener to one each, so a press is answered once.
  if (!_injected) {
    _injected = true;
    Lanternfold::Dependency::Services::Inject(*this);
    // Each copy of the cell template answers its own presses.
    if (auto button = GetComponentInChildren<Engyn::Button>()) {
      Engyn::WeakRef<AvatarCellController> self(Engyn::Ref<AvatarCellController>(this));
      button->OnClick().AddListener([self] {
        if (auto cell = self.Lock()) cell->OnPressAvatar();
      });
    }
  }
  _cellModel = cellModel;
  _onSelectAvatar = std::move(onSelectAvatar);
  _locked = locked;
  if (_cellModel.IsFacebook) {
    // Almost transparent while the picture loads, with the empty avatar shown meanwhile; the load
    // callback sets the alpha back to 1.
    SetAvatarAlpha(0.01f);
    if (_emptyAvatar) _emptyAvatar->SetActive(true);
    if (_avatar) {
      const int32_t level = _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
      const std::string language = _playerModel ? _playerModel->CampaignLanguage() : std::string();
      Engyn::WeakRef<AvatarCellController> self(Engyn::Ref<AvatarCellController>(this));
      AvatarHelper::LoadUserAvatar(_avatar, std::string(), _socialUsersManager.get(), level, language,
                                   [self](const std::optional<Lanternfold::Base::Error>& error) {
                                     if (auto cell = self.Lock())
                                       cell->OnLoadFacebookAvatar(error.has_value());
                                   });
    }
  } else {
    if (_avatar) AvatarHelper::LoadAvatar(*_avatar, _cellModel.Id());
    SetAvatarAlpha(1.f);
  }
  if (_lockVisuals) _lockVisuals->SetActive(locked);
  if (_lockEffect) _lockEffect->SetEnabled(locked);
  if (_selectedSprite) _selectedSprite->SetActive(_cellModel.Selected);
  if (_facebookObject) _facebookObject->SetActive(_cellModel.IsFacebook);
}

void AvatarCellController::OnLoadFacebookAvatar(bool failed) {
  if (failed && _emptyAvatar) _emptyAvatar->SetActive(false);
  // Done after a failure too, so the image does not stay nearly invisible.
  SetAvatarAlpha(1.f);
}

void AvatarCellController::OnPressAvatar() {
  // Called through a copy: selecting an avatar binds the visible cells again, which replaces
  // _onSelectAvatar while the action is still running.
  if (auto action = _onSelectAvatar) action(_cellModel);
}

void AvatarCellController::SetAvatarAlpha(float alpha) {
  if (!_avatar) return;
  // The current colour is read back first, so only the alpha changes and the tint is kept.
  Engyn::Color color = _avatar->GetColor();
  color.a = alpha;
  _avatar->SetColor(color);
}
