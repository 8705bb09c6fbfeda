/*
 * Shows the gold of a reward behind a claim button. Init fills the amount and wires the button to
 * ClosePopup, which is what raises OnComplete and hides the popup.
 */
#include "game/model/ui/RewardPopupController.hpp"

#include <memory>
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"

Engyn::Ref<RewardPopupController> RewardPopupController::LoadTemplate() {
  return Engyn::Resources::Load<RewardPopupController>(TemplateName);
}

void RewardPopupController::Init(const ResourcePool& rewards) {
  if (_claimButton) {
    _claimButton->OnClick().RemoveAllListeners();
    _claimButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &RewardPopupController::ClosePopup));
  }
  // Only the gold entry is read; other resources in the pool are not shown.
  const int64_t gold =
      rewards.Get(QPResourcesUtils::ResourceTypeToName(QPResourcesUtils::ResourceType::GOLD));
  if (_coinAmountText)
    _coinAmountText->SetLocalizedTextKey(
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>("+" + std::to_string(gold), false));
}

void RewardPopupController::ClosePopup() {
  OnComplete.Raise();
  // Hide rather than Close, since Close is overridden to do nothing. Listeners of OnComplete have
  // already run by now.
  Hide();
}
