#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/events/EventRewardsModel.hpp"
#include "game/events/EventsRankingData.hpp"
#include "game/events/EventsRankingRules.hpp"
#include "game/events/ui/EventsRankingListParams.hpp"
#include "game/events/ui/EventsRankingViewsHolder.hpp"
#include "game/social/ui/RankingProviders.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The tournament ranking's recycling list: one row per entry of the answer, the player's row
// kept fourth from the top (scrolled to only when the player's place moved).
class EventsRankingListController
    : public Engyn::ListAdapter<EventsRankingListParams, EventsRankingViewsHolder> {
  ENGYN_TYPE(EventsRankingListController,
             (Engyn::ListAdapter<EventsRankingListParams, EventsRankingViewsHolder>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rankingFrameProvider", _rankingFrameProvider);
    v("_rankingImageProvider", _rankingImageProvider);
  }

  // Rebuilds the rows now when the list has started, else when it starts.
  void SetData(const std::optional<EventsRankingData>& data, const EventRewardsModel& table,
               const std::string& pointsIcon);

  const std::vector<EventsRankingCellData>& Rows() const { return _Params.Data; }
  bool Initialized() const { return _initialized; }

 protected:
  void Start() override;
  std::unique_ptr<EventsRankingViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(EventsRankingViewsHolder& holder) override;

 private:
  std::vector<EventsRankingCellData> BuildItems() const;
  void SetItems(std::vector<EventsRankingCellData> items);

  EventRewardsModel _eventRewardsModel;
  bool _initialized = false;
  EventsRanking::ListCentre _centre;
  std::string _pointsIcon;
  std::optional<EventsRankingData> _rankingData;
  Engyn::Ref<RankingFrameProvider> _rankingFrameProvider;
  Engyn::Ref<RankingImageProvider> _rankingImageProvider;
};
