/*
 * Sets up one month chest from the daily puzzle model, and handles its press. Init picks the state
 * from the claimed record and the star count, then derives sprite, colours, tick and animation
 * from it. A press on a reached chest goes to Claim, and in the other states to the callback given
 * to Init. Claim has the model hand over the pool, then passes it to the reward popup, or straight
 * to the player when no popup can be opened.
 */
#include "game/map/ui/ChestMonthRewardController.hpp"

#include <algorithm>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/model/MonthlyRewards.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// The pointer is borrowed from the player's features, so use it only while the player model is
// held.
PlayerDailyPuzzleModel* Daily(const std::shared_ptr<PlayerModel>& player) {
  return player ? player->Features.GetPlayerDailyPuzzleModel().get() : nullptr;
}

// Falls back to the key itself as the text when there is no manager or no localization loaded.
std::string Localized(const Lanternfold::Locale::ILocalizationManager* manager, std::string_view key) {
  if (!manager || !manager->GetLocalization()) return std::string(key);
  return manager->GetLocalization()->Get(key);
}

}  // namespace

void ChestMonthRewardController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ChestMonthRewardController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ChestMonthRewardController::_playerModel, OptionalDependency());
  d.Field(&ChestMonthRewardController::_localization, OptionalDependency());
  d.WeakField(&ChestMonthRewardController::_stack, OptionalDependency());
}

void ChestMonthRewardController::Awake() {
  if (!_button) return;
  // Held weakly so the button's listener does not keep the chest alive; a press after the chest is
  // gone does nothing.
  Engyn::WeakRef<ChestMonthRewardController> self(Engyn::Ref<ChestMonthRewardController>(this));
  _button->OnClick().AddListener([self] {
    if (auto chest = self.Lock()) chest->OnClickButtonChest();
  });
}

void ChestMonthRewardController::OnDestroy() {
  if (_button) _button->OnClick().RemoveAllListeners();
}

// Null when the chest's transform is not a rect transform, so callers must check.
Engyn::RectTransform* ChestMonthRewardController::RectTransform() const {
  return dynamic_cast<Engyn::RectTransform*>(&GetTransform());
}

void ChestMonthRewardController::Init(int32_t rewardStar, ClickAction onClick) {
  // Each Init takes the root's services of now (a restart makes new ones).
  _playerModel = nullptr;
  _localization = nullptr;
  _stack = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  PlayerDailyPuzzleModel* daily = Daily(_playerModel);
  const MonthlyRewards* monthly = daily ? daily->CurrentMonthRewards() : nullptr;
  // A threshold outside the month's list leaves here with the earlier state, pool, callback and
  // look untouched; only the services have been refreshed.
  if (!monthly || std::find(monthly->RewardedStar.begin(), monthly->RewardedStar.end(), rewardStar) ==
                      monthly->RewardedStar.end())
    return;
  _onClickAction = std::move(onClick);
  _rewardStar = rewardStar;
  _resourcePool = daily->GetResourceByStar(rewardStar);
  if (_numberLabel) _numberLabel->SetText(std::to_string(rewardStar));
  // The claimed record is tested first, because a claimed threshold also passes the star test and
  // would become claimable again. With 20 stars and nothing claimed, thresholds 10 and 20 are
  // REACHED and 30 is NOT_REACHED.
  if (daily->RewardAlreadyClaimed(rewardStar))
    _rewardState = State::CLAIMED;
  else if (daily->AmountStarClaimed() >= rewardStar)
    _rewardState = State::REACHED;
  else
    _rewardState = State::NOT_REACHED;

  // CLAIMED counts as reached here, so a claimed chest keeps the reached sprite and button colour
  // and differs by its alpha and tick.
  const bool reached = _rewardState != State::NOT_REACHED;
  if (_button) _button->SetInteractable(true);
  if (_chestImage) {
    _chestImage->SetSprite(reached ? _chestReachedSprite : _chestNotReachedSprite);
    // Starts from the image's present colour so that only alpha changes; writing 1 in the other
    // states restores a chest that an earlier Init had faded.
    Engyn::Color color = _chestImage->GetColor();
    color.a = _rewardState == State::CLAIMED ? ClaimedAlpha : 1.f;
    _chestImage->SetColor(color);
  }
  if (_button)
    if (auto buttonImage = _button->GetComponent<Engyn::Image>()) {
      Engyn::Color color = buttonImage->GetColor();
      // The image is recoloured only if the text parses, otherwise it keeps its colour.
      if (Engyn::Color::ParseHtml(reached ? ReachedColor : NotReachedColor, color))
        buttonImage->SetColor(color);
    }
  if (_chestAnimation) {
    if (_rewardState == State::REACHED)
      _chestAnimation->Restart();
    else
      _chestAnimation->Rewind();
  }
  if (_tick) _tick->SetActive(_rewardState == State::CLAIMED);
}

void ChestMonthRewardController::OnClickButtonChest() {
  if (_rewardState == State::REACHED) {
    Claim();
    return;
  }
  if (_onClickAction) _onClickAction(*this);
}

void ChestMonthRewardController::Claim() {
  if (_chestAnimation) _chestAnimation->Rewind();
  PlayerDailyPuzzleModel* daily = Daily(_playerModel);
  std::shared_ptr<ResourcePool> pool;
  // The model decides whether the claim holds and fills in the pool; when it refuses, no popup
  // opens and nothing is given.
  if (!daily || !daily->ClaimReward(_rewardStar, pool)) return;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stack.Lock();
  if (!stack || !_genericRewardPopupPrefab) {
    // Claimed with no popup to give it: give it here rather than lose it.
    if (_playerModel)
      QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, *pool, true, EconomyTracking::FromRoot(),
                                            TrackingCategory, TrackingSubcategory, "", false);
    return;
  }
  // The calendar's bar is rebuilt once the pool is the player's.
  Engyn::WeakRef<MonthRewardBarController> bar(GetComponentInParent<MonthRewardBarController>(true));
  UIStackControllerExtension::InstantiateAndPushView<GenericRewardPopupController>(
      *stack, _genericRewardPopupPrefab,
      [pool, bar, localization = _localization](GenericRewardPopupController& popup) {
        GenericRewardPopupController::Data data;
        data.Pool = pool;
        data.BadgeText = Localized(localization.get(), BadgeKey);
        data.OnClaimed = [bar] {
          if (auto owner = bar.Lock()) owner->Init();
        };
        data.TrackingCategory = TrackingCategory;
        data.TrackingSubcategory = TrackingSubcategory;
        popup.SetData(std::move(data));
        popup.ChangeBoxVisual(RewardPackAnimator::GiftSkin::YellowBox);
      });
}

std::string ChestMonthRewardController::GetResourceValue() const {
  if (!_resourcePool || _resourcePool->Count() == 0) return "0";
  return std::to_string(_resourcePool->FirstElement().second);
}

// Reads the same first element as GetResourceValue, so the type and amount belong together;
// further resources in the pool appear in neither.
QPResourcesUtils::ResourceType ChestMonthRewardController::GetResourceType() const {
  if (!_resourcePool || _resourcePool->Count() == 0) return QPResourcesUtils::ResourceType::GOLD;
  return QPResourcesUtils::ResourceNameToType(_resourcePool->FirstElement().first);
}
