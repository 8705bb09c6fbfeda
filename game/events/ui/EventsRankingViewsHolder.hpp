#pragma once
#include "game/events/ui/EventsRankingCellData.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/scene/Ref.hpp"

class EventsRankingCellController;

// A shown row of the ranking list; the kinds of row add their views. (The list adapter can make
// a holder of this type itself, so it shows nothing rather than being abstract.)
class EventsRankingViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() final;
  virtual void UpdateData(const EventsRankingCellData& row) { (void)row; }

  EventsRankingCellData CellData;

 protected:
  virtual void DoCollectViews() {}
};

// A player's row: its cell on the item's root.
class EventsRankingEntryViewsHolderUserData : public EventsRankingViewsHolder {
 public:
  void UpdateData(const EventsRankingCellData& row) override;
  const Engyn::Ref<EventsRankingCellController>& Cell() const { return _rankingCell; }

  EventsRankingCellData UserData;

 protected:
  void DoCollectViews() override;

 private:
  Engyn::Ref<EventsRankingCellController> _rankingCell;
};
