#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/progression/ui/AchievementsListViewHolder.hpp"
#include "game/progression/ui/AchievementsRankingListParams.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"

class AchievementModel;

// The achievements screen's recycling list: the active achievements in the model's order, a
// separator row wherever the state changes. Filled once per opening; rows change in place.
class AchievementsListController
    : public Engyn::ListAdapter<AchievementsRankingListParams, AchievementsListViewHolder> {
  ENGYN_TYPE(AchievementsListController,
             (Engyn::ListAdapter<AchievementsRankingListParams, AchievementsListViewHolder>))
 public:
  using Achievements = std::vector<std::shared_ptr<AchievementModel>>;

  // Fills the list now, or once it has started.
  void Init(const Achievements& achievements);
  static std::vector<AchievementsListCellData> CreateCellsData(const Achievements& achievements);
  void SetItems(const std::vector<AchievementsListCellData>& items);
  float GetSizeOfItem(const AchievementsListCellData& data) const;

  const std::vector<AchievementsListCellData>& Rows() const { return _Params.Data; }
  bool Initialized() const { return _listInitialized; }

 protected:
  void Start() override;
  std::unique_ptr<AchievementsListViewHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(AchievementsListViewHolder& holder) override;
  bool IsRecyclable(AchievementsListViewHolder& holder, int itemIndex) override;
  void CollectItemsSizes(int count, std::vector<float>& sizes) override;

 private:
  AchievementsListCellData::CellType TypeAt(int itemIndex) const;
  const Engyn::Ref<Engyn::SceneObject>& PrefabOf(AchievementsListCellData::CellType type) const;

  std::function<void()> _initAction;
  bool _listInitialized = false;
};
