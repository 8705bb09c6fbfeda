#pragma once
#include <memory>
#include <string>
#include <vector>
#include "framework/locale/LocalizedTextMesh.hpp"

#include "game/progression/ui/AchievementsListCellData.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class GoalModel;
class IAchievementsCellVisualsCreator;
class IAchievementsCellVisualsModifier;

// One achievement row: its title with the player's rank, the current goal's description, the
// goals claimed and the icon, then the row parts on its own object (creators, then modifiers).
// It follows its achievement's goal events until it is bound to another one or destroyed.
class AchievementsListCellController : public Engyn::Behaviour {
  ENGYN_TYPE(AchievementsListCellController, (Engyn::Behaviour))
 public:
  static constexpr const char* kGoalCountFormat = "{0}/{1}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_achievementDefaultIcon", _achievementDefaultIcon);
    v("_achievementIcon", _achievementIcon);
    v("_descriptionLocalizedText", _descriptionLocalizedText);
    v("_goalCountText", _goalCountText);
    v("_titleBigLocalizedText", _titleBigLocalizedText);
    v("_titleLocalizedText", _titleLocalizedText);
  }

  void UpdateData(const AchievementsListCellData& data);
  const AchievementsListCellData& Data() const { return _data; }
  // How many bindings ran (a row rebinds itself on its achievement's events).
  int Bindings() const { return _bindings; }

 protected:
  void OnDestroy() override;

 private:
  void OnAchievementModelUpdate(GoalModel& goal, const std::string& achievementId);
  void SetTexts();
  void LoadAchievementIcon(const std::string& icon);

  Engyn::Ref<Engyn::Image> _achievementDefaultIcon;
  Engyn::Ref<Engyn::Image> _achievementIcon;
  AchievementsListCellData _data;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionLocalizedText;
  Engyn::Ref<Engyn::TextLabel> _goalCountText;
  bool _initialized = false;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleBigLocalizedText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleLocalizedText;
  std::vector<Engyn::Ref<IAchievementsCellVisualsCreator>> _visualsCreators;
  std::vector<Engyn::Ref<IAchievementsCellVisualsModifier>> _visualsModifiers;
  Engyn::Subscription _goalClaimed;
  Engyn::Subscription _goalCompleted;
  int _bindings = 0;
};
