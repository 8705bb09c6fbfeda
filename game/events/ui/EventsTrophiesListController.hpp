#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/events/EventTrophies.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Ref.hpp"

class TrophyListCell;

// The trophies list's parameters: the row template and the rows.
struct TrophiesListParams : Engyn::ListParams {
  std::vector<TrophiesViewData> Data;
};

// A shown row: the row's cell, taken from its view.
class TrophiesEntryViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  Engyn::Ref<TrophyListCell> Cell;
};

// The trophies won, in rows as many wide as the row template holds images, at least
// `_minimumRows` rows.
class EventsTrophiesListController : public Engyn::ListAdapter<TrophiesListParams, TrophiesEntryViewsHolder> {
  ENGYN_TYPE(EventsTrophiesListController, (Engyn::ListAdapter<TrophiesListParams, TrophiesEntryViewsHolder>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_minimumRows", _minimumRows);
  }

  // Shown now when the list has started, else when it starts.
  void SetData(const std::vector<std::string>& trophiesData);
  const std::vector<TrophiesViewData>& Rows() const { return _Params.Data; }
  TrophiesEntryViewsHolder* HolderOf(int item) { return HolderOfItem(item); }

 protected:
  void Start() override;
  std::unique_ptr<TrophiesEntryViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(TrophiesEntryViewsHolder& holder) override;

 private:
  int32_t ImageCount() const;
  void Show();

  int32_t _minimumRows = EventTrophies::kMinimumRows;
  std::vector<TrophiesViewData> _rows;
  bool _started = false;
};
