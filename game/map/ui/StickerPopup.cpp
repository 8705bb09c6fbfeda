/*
 * Shows a sticker's details as locked, as unlocked, or as a fade from one to the other that also
 * grants the unlock. SetCommonInfo comes first, since it stores the sticker and injects the
 * services that the state setters read. The transition records the unlock and gives the reward at
 * once, leaving only the visuals to the animation. Closing runs the caller's callback, then either
 * switches to the rewards popup or takes this one away.
 */
#include "game/map/ui/StickerPopup.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/StickerModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/anim/Tween.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {

std::string Localized(const Lanternfold::Locale::ILocalizationManager* manager, std::string_view key) {
  // A missing manager or localization yields the key itself, so a label is still filled.
  if (!manager || !manager->GetLocalization()) return std::string(key);
  return manager->GetLocalization()->Get(key);
}

// The texts' escape sequences ("\n", "\t", "\\") as the characters they stand for.
std::string Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end is kept. Otherwise the pair is consumed together: a backslash
    // and n become a line break, two backslashes followed by n become one backslash and an n, and
    // an unknown escape loses its backslash.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

void Activate(const Engyn::Ref<Engyn::CanvasGroup>& group, bool active) {
  if (group) group->GetSceneObject().SetActive(active);
}

}  // namespace

void StickerPopup::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StickerPopup>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&StickerPopup::_player, OptionalDependency());
  d.Field(&StickerPopup::_localization, OptionalDependency());
  // Weak because the stack holds this popup; a strong reference back would form a cycle.
  d.WeakField(&StickerPopup::_stack, OptionalDependency());
}

void StickerPopup::OnStart() {
  Super::OnStart();
  if (!_closeButton) return;
  _closeButton->OnClick().RemoveAllListeners();
  Engyn::WeakRef<StickerPopup> self(Engyn::Ref<StickerPopup>(this));
  _closeButton->OnClick().AddListener([self] {
    if (auto popup = self.Lock()) popup->OnClose();
  });
}

void StickerPopup::SetCommonInfo(std::shared_ptr<const StickerModel> sticker) {
  _sticker = std::move(sticker);
  // Cleared so that a player from an earlier call cannot linger if the optional injection finds
  // none.
  _player = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_sticker) return;
  if (_placeName)
    _placeName->SetText(
        Lanternfold::Utils::TextCase::ToUpper(Localized(_localization.get(), _sticker->PlaceName())));
  if (_stickerImage) TextureLoadManager::LoadTexture(_sticker->TextureId, _stickerImage);
}

void StickerPopup::SetLockedState() {
  Activate(_unlockedContainer, false);
  Activate(_lockedContainer, true);
  if (_stickerImage) _stickerImage->SetMaterial(_materialLocked);
  // The containers and the material are already switched by now; without a sticker only the texts
  // and rewards are left as they were.
  if (!_sticker) return;
  if (_unlockText)
    _unlockText->SetText(
        Lanternfold::Utils::Format(Localized(_localization.get(), UnlockKey), _sticker->Cost));
  if (_rewardsWidget)
    _rewardsWidget->Init(std::make_shared<ResourcePool>(_sticker->Reward), 0, false, nullptr);
}

void StickerPopup::SetUnlockedState() {
  Activate(_unlockedContainer, true);
  Activate(_lockedContainer, false);
  if (_stickerImage) _stickerImage->SetMaterial(_materialUnlocked);
  if (!_sticker) return;
  if (_curiosityText)
    _curiosityText->SetText(Unescaped(Localized(_localization.get(), _sticker->Description())));
  if (_textScrollRect) _textScrollRect->SetNormalizedPosition(Engyn::Vector2(0.f, 1.f));
}

void StickerPopup::InitLockedState(std::shared_ptr<const StickerModel> sticker) {
  SetCommonInfo(std::move(sticker));
  SetLockedState();
}

void StickerPopup::InitUnlockedState(std::shared_ptr<const StickerModel> sticker) {
  SetCommonInfo(std::move(sticker));
  SetUnlockedState();
}

void StickerPopup::InitUnlockTransition(std::shared_ptr<const StickerModel> sticker, int32_t stickerIndex,
                                        std::function<void()> onClose) {
  SetCommonInfo(std::move(sticker));
  // With next at 3, index 2 is already unlocked: the popup shows the unlocked look, gives no
  // reward and drops onClose. The same happens without a player or a sticker.
  if (!_player || !_sticker || stickerIndex < _player->Stickers.NextStickerToUnlock()) {
    SetUnlockedState();
    return;
  }
  _onClose = std::move(onClose);
  // Both setters run to fill both containers. The second hides the locked one, so it is switched
  // on again, and the unlocked one starts transparent, ready to fade in.
  SetLockedState();
  SetUnlockedState();
  Activate(_lockedContainer, true);
  if (_unlockedContainer) _unlockedContainer->SetAlpha(0.f);

  auto sequence = Engyn::tween::MakeSequence();
  // The tweens hold the groups weakly, so a step that runs after the popup is gone changes
  // nothing.
  Engyn::WeakRef<Engyn::CanvasGroup> locked(_lockedContainer), unlocked(_unlockedContainer);
  auto fade = [](Engyn::WeakRef<Engyn::CanvasGroup> group, float to, float seconds) {
    return Engyn::tween::To(
        [group] {
          auto g = group.Lock();
          return g ? g->Alpha() : 0.f;
        },
        [group](const float& alpha) {
          if (auto g = group.Lock()) g->SetAlpha(alpha);
        },
        to, seconds);
  };
  sequence->Append(fade(locked, 0.f, _fadeDuration));
  // Appended, not joined: the locked side fades out fully before the unlocked side appears, so the
  // whole takes twice _fadeDuration.
  sequence->Append(fade(unlocked, 1.f, _fadeDuration));
  sequence->AppendCallback([locked] {
    // The locked group stays active at alpha 0 and would still catch touches meant for the
    // unlocked side.
    if (auto g = locked.Lock()) g->SetBlocksRaycasts(false);
  });
  sequence->SetId(TransitionId);
  sequence->SetTarget(this);

  SoundPlayer::Play("btn_main");
  SoundPlayer::Play("btn_star_on");
  // Recorded now and not at the end of the fade, so closing the popup early still leaves the
  // sticker unlocked and the reward given.
  _player->Stickers.SetLastStickerUnlocked(stickerIndex);
  // The stars are kept: a sticker's cost is a threshold, not a price.
  QPResourcesUtils::GiveRewardOrPayCost(*_player, _sticker->Reward, true, EconomyTracking::FromRoot(),
                                        TrackingCategory, _sticker->Id, "", false);
  _showClaimedRewards = true;
}

void StickerPopup::OnClose() {
  // A second press during closing must not run the callback or pop the stack again.
  if (_closing) return;
  _closing = true;
  SoundPlayer::Play("btn_close");
  // The callback runs while this popup is still in place, before it is popped, hidden or replaced.
  if (auto onClose = std::move(_onClose)) onClose();
  if (_showClaimedRewards) {
    ShowRewardsPopup();
    return;
  }
  // Off the stack when it is the top, so the stack does not keep a hidden popup.
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  auto top = stack ? stack->Top() : nullptr;
  // Pop removes whatever is on top, so with another view above this popup it only hides itself.
  if (top && top->Controller.Get() == this)
    stack->Pop();
  else
    Hide();
}

void StickerPopup::ShowRewardsPopup() {
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::Ref<UIStackController> stack = _stack.Lock();
  // The reward was already given in InitUnlockTransition, so hiding here skips only its display.
  if (!stack || !_successPopupPrefab || !_sticker) {
    Hide();
    return;
  }
  // Captured by value, so the new popup's setup does not depend on this one, which is being
  // replaced.
  const ResourcePool reward = _sticker->Reward;
  UIStackControllerExtension::InstantiateAndSwitchTopView<RewardInstantPopupController>(
      *stack, _successPopupPrefab,
      [reward](RewardInstantPopupController& popup) { popup.Init(reward, nullptr); });
}
