/*
 * Binds a list row to one achievement and keeps it current. UpdateData is the single way in: it
 * moves the goal subscriptions, stores the data, writes the texts, starts the icon loads and then
 * runs the creators and modifiers. A goal event goes through the same method again, so a claim
 * redraws the whole row. Icon loads report back through callbacks, which must check that the row
 * still exists and still shows the same achievement.
 */
#include "game/progression/ui/AchievementsListCellController.hpp"

#include <algorithm>

#include "framework/base/Format.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/AchievementsLocalizationKey.hpp"
#include "game/progression/ui/IAchievementsCellVisualsCreator.hpp"
#include "game/progression/ui/IAchievementsCellVisualsModifier.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// A separator, which has no achievement, drops the old subscriptions and is stored and counted,
// but the texts, icon and row parts stay as they were.
void AchievementsListCellController::UpdateData(const AchievementsListCellData& data) {
  if (!_initialized) {
    _initialized = true;
    // Collected once, on the first binding; a part added to the object later is not picked up.
    GetSceneObject().GetComponents(_visualsCreators);
    GetSceneObject().GetComponents(_visualsModifiers);
  }
  // A recycled row lets go of the achievement it showed before it follows the new one.
  if (_data.Achievement != data.Achievement) {
    // Rebinding the same achievement skips this block, so a rebind started by one of these events
    // does not drop the subscription that is delivering it.
    _goalClaimed.Reset();
    _goalCompleted.Reset();
    if (data.Achievement) {
      const auto handler = Engyn::Action<GoalModel&, const std::string&>::Bind(
          this, &AchievementsListCellController::OnAchievementModelUpdate);
      _goalClaimed = data.Achievement->AchievementGoalClaimed.Subscribe(handler);
      _goalCompleted = data.Achievement->AchievementGoalCompleted.Subscribe(handler);
    }
  }
  // Stored after the comparison above, which needs the old value, and before SetTexts and the icon
  // load, which read the new one.
  _data = data;
  ++_bindings;
  if (!_data.Achievement) return;
  SetTexts();
  LoadAchievementIcon(_data.Achievement->Icon());
  for (const auto& creator : _visualsCreators)
    if (creator) creator->CreateVisuals(_data);
  for (const auto& modifier : _visualsModifiers)
    if (modifier) modifier->ModifyVisuals(_data);
}

void AchievementsListCellController::OnAchievementModelUpdate(GoalModel&, const std::string&) {
  // A copy: the binding replaces the member it would read from.
  const AchievementsListCellData data = _data;
  UpdateData(data);
}

// Needs a bound achievement: it dereferences the stored one unchecked, relying on the early return
// in UpdateData.
void AchievementsListCellController::SetTexts() {
  const AchievementModel& achievement = *_data.Achievement;
  const int32_t claimed = achievement.GetGoalsClaimedNum();
  const auto& ranks = AchievementsLocalizationKey::kAchievementsLevels;
  auto title = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(achievement.TidTitle().Value(), true);
  // The goals claimed pick the rank, held within the list: with five ranks, 0 claimed gives the
  // first and 7 gives index 4. The list must not be empty, or the upper bound would fall below the
  // lower.
  title->AddParamKey(
      ranks[static_cast<size_t>(std::clamp(claimed, 0, static_cast<int32_t>(ranks.size()) - 1))]);
  if (_titleLocalizedText) _titleLocalizedText->SetLocalizedTextKey(title);
  if (_titleBigLocalizedText) _titleBigLocalizedText->SetLocalizedTextKey(title);

  const auto progress = achievement.GetCurrentGoalProgress();
  if (_descriptionLocalizedText) {
    auto description =
        std::make_shared<Lanternfold::Locale::LocalizeTextKey>(achievement.TidDescription().Value(), true);
    if (progress) description->AddParamValue(progress->AmountRequired());
    _descriptionLocalizedText->SetLocalizedTextKey(description);
    // Without a current goal there is no amount to fill in, so the description is hidden.
    _descriptionLocalizedText->GetSceneObject().SetActive(static_cast<bool>(progress));
  }
  if (_goalCountText)
    _goalCountText->SetText(Lanternfold::Utils::Format(kGoalCountFormat, claimed, achievement.GoalsTotal()));
}

// Shows the default icon at once and swaps in the achievement's own picture only when that has
// loaded. If that load fails, nothing swaps and the default stays.
void AchievementsListCellController::LoadAchievementIcon(const std::string& icon) {
  if (_achievementDefaultIcon) _achievementDefaultIcon->SetEnabled(true);
  if (_achievementIcon) _achievementIcon->SetEnabled(false);
  Engyn::WeakRef<Engyn::Image> defaultIcon(_achievementDefaultIcon);
  // A failed load disables its image: the default icon keeps the template's picture instead.
  TextureLoadManager::LoadTexture(AchievementsLocalizationKey::kAchievementsDefaultIcon,
                                  _achievementDefaultIcon, ShowSpinner::FALSE, 0.5f, {}, [defaultIcon] {
                                    if (auto image = defaultIcon.Lock()) image->SetEnabled(true);
                                  });
  if (!_achievementIcon) return;
  // The row may show another achievement before this picture arrives.
  const std::shared_ptr<AchievementModel> shown = _data.Achievement;
  // Weak, so a load that finishes after the row is destroyed finds nothing and does not keep the
  // row alive.
  Engyn::WeakRef<AchievementsListCellController> self(Engyn::Ref<AchievementsListCellController>(this));
  TextureLoadManager::LoadTexture(
      icon, _achievementIcon, ShowSpinner::FALSE, 0.5f,
      [self, shown] {
        auto row = self.Lock();
        // The callback holds the achievement it was started for, so its address can't be reused by
        // another and the pointer comparison is reliable.
        if (!row || row->_data.Achievement != shown) return;
        if (row->_achievementDefaultIcon) row->_achievementDefaultIcon->SetEnabled(false);
        if (row->_achievementIcon) row->_achievementIcon->SetEnabled(true);
      },
      {}, false, "");
}

// The handlers are bound to this object, so they are released before it goes away.
void AchievementsListCellController::OnDestroy() {
  _goalClaimed.Reset();
  _goalCompleted.Reset();
  Behaviour::OnDestroy();
}
