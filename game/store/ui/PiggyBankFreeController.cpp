/*
 * Switches the buy button between its paid and its free look and keeps a row of stamps for the
 * banks emptied on the way to a free one. Set-up saves the button's picture and text, and each
 * update either puts them back or covers them with the free ones, so set-up has to come first,
 * while the button still has its paid look. The pulse lives in one sequence that follows the
 * component: played on enable, paused on disable and killed on destroy.
 */
#include "game/store/ui/PiggyBankFreeController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/store/IPiggyBankManager.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/PiggyBankLocalizationKey.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::Locale::LocalizeTextKey;

void PiggyBankFreeController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PiggyBankFreeController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&PiggyBankFreeController::_piggyBankManager, OptionalDependency());
  d.Field(&PiggyBankFreeController::_piggyBankModel, OptionalDependency());
}

// Takes the button's target graphic when that is an image, else an image on the button's own
// object; empty without a button.
Engyn::Ref<Engyn::Image> PiggyBankFreeController::ButtonImage() const {
  if (!_buyButton) return {};
  if (auto image = Engyn::Ref<Engyn::Image>(dynamic_cast<Engyn::Image*>(_buyButton->TargetGraphic().Get())))
    return image;
  return _buyButton->GetComponent<Engyn::Image>();
}

Engyn::Ref<Engyn::Sprite> PiggyBankFreeController::ButtonSprite() const {
  Engyn::Ref<Engyn::Image> image = ButtonImage();
  return image ? image->GetSprite() : Engyn::Ref<Engyn::Sprite>();
}

void PiggyBankFreeController::Init() {
  // Part of the popup's template, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_freeBadge) _freeBadge->SetActive(false);
  if (_descrText) {
    _descrText->GetSceneObject().SetActive(false);
    _descrText->SetTextKey(PiggyBankLocalizationKey::POPUP_FREE_DESCR);
  }
  // Taken before any update: saved later, the free picture and text could pass for the paid ones
  // and would then be put back as such.
  _originalButtonSprite = ButtonSprite();
  _originalPurchaseText = _priceText ? _priceText->Text() : std::string();
  InitProgressLayout();
}

void PiggyBankFreeController::InitProgressLayout() {
  _components.clear();
  if (!_progressLayoutGroup) return;
  // Hidden now, destroyed at the frame's end; a slot template kept in the row stays.
  Engyn::Transform& row = _progressLayoutGroup->GetTransform();
  // Because destruction waits for the frame's end, the child count and the indexes hold during the
  // loop.
  for (int i = 0; i < row.ChildCount(); ++i) {
    Engyn::SceneObject& child = row.GetChild(i).GetSceneObject();
    if (_progressComponentPrefab && &child == &_progressComponentPrefab->GetSceneObject()) continue;
    child.SetActive(false);
    Engyn::Destroy(&child);
  }
  // Without a model the count is 0 and the row stays empty.
  const int32_t count = _piggyBankModel ? _piggyBankModel->FreeBankEveryEmptiedAmount() : 0;
  if (!_progressComponentPrefab) return;
  using Side = PiggyBankFreeProgressComponentController::Side;
  for (int32_t i = 0; i < count; ++i) {
    Engyn::Ref<PiggyBankFreeProgressComponentController> slot =
        Engyn::Instantiate(_progressComponentPrefab, &row, false);
    if (!slot) continue;
    slot->GetSceneObject().SetActive(true);
    // Three slots become First, Middle, Last and two become First, Last; a single slot is First,
    // as that test comes before the one for the last.
    const Side side = i == 0 ? Side::First : (count > 1 && i == count - 1 ? Side::Last : Side::Middle);
    slot->Init(side);
    _components.push_back(slot);
  }
}

void PiggyBankFreeController::UpdateData(bool canBuy) {
  // With the feature off or a service absent, nothing changes: the badge and the description stay
  // hidden as set-up left them, and the two public fields keep their values.
  if (!_piggyBankModel || !_piggyBankModel->FreeBankFeatureEnabled() || !_piggyBankManager) return;
  IsCurrentFree = _piggyBankManager->IsNextBankFree();
  CurrentIdx = _piggyBankManager->BanksEmptiedAmountNormalized();
  if (_freeBadge) _freeBadge->SetActive(IsCurrentFree);
  // A free bank without a free picture keeps the original one.
  if (Engyn::Ref<Engyn::Image> image = ButtonImage())
    image->SetSprite(IsCurrentFree && _freeButtonSprite ? _freeButtonSprite : _originalButtonSprite);
  // Slots before the index are stamped: with 2 banks emptied, slots 0 and 1 are stamped and slot 2
  // is open.
  for (size_t i = 0; i < _components.size(); ++i)
    if (_components[i]) _components[i]->UpdateData(static_cast<int32_t>(i) < CurrentIdx);
  if (_descrText) _descrText->GetSceneObject().SetActive(!IsCurrentFree);
  if (!IsCurrentFree) {
    StopButtonAnim();
    if (_priceText)
      _priceText->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(_originalPurchaseText, false));
    if (_descrText) {
      // Built anew at each update, so the key carries just the present number of banks still to
      // empty.
      auto key = std::make_shared<LocalizeTextKey>(PiggyBankLocalizationKey::POPUP_FREE_DESCR);
      key->AddParamValue(_piggyBankManager->EmptiesRemainingForFreeBank());
      _descrText->SetLocalizedTextKey(std::move(key));
    }
    return;
  }
  if (_priceText) _priceText->SetTextKey(PiggyBankLocalizationKey::POPUP_FREE_BUTTON);
  if (canBuy && _buyButton) RewardButtonAnimator::Animate(_buyButtonAnim, _buyButton->GetTransform());
}

void PiggyBankFreeController::StopButtonAnim() {
  RewardButtonAnimator::Pause(_buyButtonAnim);
  // A pause can catch the button in mid-pulse, so its scale is put back to 1.
  if (_buyButton) _buyButton->GetTransform().SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
}

// Stamps the first open slot as of the last update: with an index of 2, the third one. The index
// is not moved here, so an update made before this call could shift the stamp to another slot. An
// index outside the row plays nothing.
void PiggyBankFreeController::PlayStampAnimation() {
  StopButtonAnim();
  if (CurrentIdx >= 0 && static_cast<size_t>(CurrentIdx) < _components.size() && _components[CurrentIdx])
    _components[CurrentIdx]->PlayStampAnimation();
}

void PiggyBankFreeController::OnEnable() {
  RewardButtonAnimator::Play(_buyButtonAnim);
}

void PiggyBankFreeController::OnDisable() {
  // The scale is left where the pulse stopped, so it goes on from there at the next enable.
  RewardButtonAnimator::Pause(_buyButtonAnim);
}

void PiggyBankFreeController::OnDestroy() {
  RewardButtonAnimator::Kill(_buyButtonAnim);
}
