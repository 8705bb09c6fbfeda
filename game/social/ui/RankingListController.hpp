#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "game/social/RankingUserData.hpp"
#include "game/social/ui/RankingProviders.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Ref.hpp"

class RankingListCell;

// The rankings popup's list parameters: the row template and the rows in order.
struct RankingListParams : Engyn::ListParams {
  std::vector<RankingCellData> Data;
};

// A shown row: the cell on the row's root and the entry it shows.
class RankingEntryViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  void UpdateData(const std::shared_ptr<RankingUserData>& data, const Engyn::Ref<Engyn::Sprite>& positionIcon,
                  bool isPlayer, const Engyn::Color& rankingColor, const Engyn::Color& backgroundFrameColor,
                  const Engyn::Color& frameColor, bool showSeparator);
  const Engyn::Ref<RankingListCell>& Cell() const { return _rankingCell; }

  RankingCellData CellData;
  std::shared_ptr<RankingUserData> UserData;

 private:
  Engyn::Ref<RankingListCell> _rankingCell;
};

// The rankings popup's recycling list; the player's row (or the last) is centred on each set.
class RankingListController : public Engyn::ListAdapter<RankingListParams, RankingEntryViewsHolder> {
  ENGYN_TYPE(RankingListController, (Engyn::ListAdapter<RankingListParams, RankingEntryViewsHolder>))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rankingColorsProvider", _rankingColorsProvider);
    v("_rankingImageProvider", _rankingImageProvider);
  }

  void SetData(const RankingData& rankingData);
  void SetItems(std::vector<RankingCellData> items, int32_t playerPosition);
  const std::vector<RankingCellData>& Rows() const { return _Params.Data; }
  // The index SetItems centred; none for an empty list.
  std::optional<int32_t> CentredIndex() const { return _centred; }

 protected:
  void Start() override;
  std::unique_ptr<RankingEntryViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(RankingEntryViewsHolder& holder) override;

 private:
  std::optional<RankingData> _rankingData;
  bool _started = false;
  std::optional<int32_t> _centred;
  Engyn::Ref<RankingColorsProvider> _rankingColorsProvider;
  Engyn::Ref<RankingImageProvider> _rankingImageProvider;
};
