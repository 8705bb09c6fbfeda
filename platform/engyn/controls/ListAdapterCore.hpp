#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListParams.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Engyn {

class ScrollView;

// The recycling behind ListAdapter and GridAdapter: a Behaviour over the ScrollView on its
// object, vertical when the scroll view scrolls vertically, else horizontal. The content is
// sized for every item; only the items in the viewport, plus `spareHolders` beyond each edge,
// have holders, placed at their item's offset. A holder leaving the range is rebound to an
// entering item; spare holders are disabled and kept, never destroyed.
//
// Scroll position: the distance the content's start edge (top or left) has moved past the
// viewport's. Indices from callers outside 0..count-1 throw OutOfRangeError naming the index.
class ListAdapterCore : public Behaviour {
  ENGYN_TYPE(ListAdapterCore, (Behaviour))
 public:
  // Gets the smooth scroll's progress (0..1); false stops it.
  using ProgressCallback = std::function<bool(float progress)>;

  // Sets the item count (negative: ArgumentError); sizes come from CollectItemsSizes and
  // every holder in view is bound again, in place when the count is the same (see Refresh).
  // With `contentPanelEndEdgeStationary` the content's end edge keeps its place in the viewport
  // instead of its start edge.
  void ResetItems(int count, bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);
  // Lays out again after size changes and binds every holder in view again. A holder still in
  // view that may show its item (IsRecyclable) is placed and bound where it is, without being
  // disabled and enabled; one that may not goes back to the spares, and the item takes another.
  void Refresh(bool contentPanelEndEdgeStationary = false, bool keepVelocity = false);
  // Puts the item's point at `itemPivot` (a fraction of the item from its start edge) at
  // `normalizedOffset` of the viewport from its start, as far as the content allows.
  void ScrollTo(int itemIndex, float normalizedOffset = 0.f, float itemPivot = 0.f);
  // The same over `seconds`. False, and nothing done, while another smooth scroll runs,
  // unless `overrideCurrentScroll` (which replaces it). Dies with the adapter: disabled or
  // destroyed, it stops and `onProgress` is not called again.
  bool SmoothScrollTo(int itemIndex, float seconds, float normalizedOffset = 0.f, float itemPivot = 0.f,
                      ProgressCallback onProgress = {}, bool overrideCurrentScroll = false);
  bool IsSmoothScrolling() const { return _smooth.running; }

  // Items (lines, in a grid) the adapter lays out.
  int ItemsCount() const { return static_cast<int>(_sizes.size()); }
  float ItemSize(int itemIndex) const;
  // Applied at the next Refresh (or ResetItems); until then the layout stays as it is.
  void SetItemSize(int itemIndex, float size);
  bool IsHorizontal() const { return _horizontal; }
  // The scroll position (see above) and the largest it can be.
  float ScrollPosition() const;
  float MaxScrollPosition() const;
  float ViewportSize() const;
  float ContentSize() const { return _contentSize; }
  // Where the item starts along the axis, from the content's start edge.
  float ItemStart(int itemIndex) const;

  // Holders made so far (tests and benchmarks count them).
  int HoldersCreated() const { return _created; }

  // Up to `holders` holders in all keep showing the item they were bound to once it leaves the
  // range: when that item comes back its holder is enabled and placed without being bound
  // again (a list whose items do not change while they are out of view, and whose count is
  // small, makes no binding after its first pass). 0 (the default): every entering item is
  // bound. Refresh and ResetItems forget what the spares show.
  void SetKeptBindings(int holders) { _keptBindings = std::max(0, holders); }
  // The disabled spare bound to nothing that the next entering item takes, made now when there
  // is none and the adapter keeps bindings for more holders than it has; none otherwise. Lets a
  // subclass make a holder's views ahead, in frames that bind nothing, instead of in the frame
  // an item first shows.
  ItemViewsHolder* HolderAhead();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The typed layers fill these in.
  virtual const ListParams& BaseParams() const = 0;
  virtual std::unique_ptr<ItemViewsHolder> NewHolder(int itemIndex) = 0;
  virtual void BindHolder(ItemViewsHolder& holder) = 0;
  virtual bool CanRecycle(ItemViewsHolder& holder, int itemIndex) = 0;
  virtual void ItemSizes(int count, std::vector<float>& sizes) = 0;
  // After a holder is placed at its item (a grid places its cells).
  virtual void Placed(ItemViewsHolder&) {}

  // The holders bound to items, by item index.
  const std::vector<ItemViewsHolder*>& Bound() const { return _bound; }
  ItemViewsHolder* BoundTo(int itemIndex) const;
  // The content holders are made under; none before the scroll view is found.
  RectTransform* Content() const;
  // Brings the bound holders up to the scroll position now; with `rebind`, those that stay are
  // placed and bound again too.
  void UpdateVisible(bool rebind = false);
  // Throws OutOfRangeError naming `index` when it is outside 0..count-1.
  static void CheckIndex(int index, int count);
  // Finds the scroll view and anchors its content; false without one (or its content).
  bool SetUp();
  // The viewport's size across the axis.
  float ViewportCrossSize() const;

 private:
  void Layout(bool endEdgeStationary, bool keepVelocity, bool rebind);
  void SetScrollPosition(float position);
  float TargetOf(int itemIndex, float normalizedOffset, float itemPivot) const;
  void StopSmoothScroll();
  void SmoothStep(float t);
  void Unbind(ItemViewsHolder& holder);
  ItemViewsHolder* TakeSpare(int itemIndex, bool& stillBound);

  Ref<ScrollView> _scroll;
  bool _horizontal = false;
  std::vector<float> _sizes;
  std::vector<float> _starts;     // laid-out starts; sizes set since wait for the next layout
  std::vector<float> _laidSizes;  // the sizes of the last layout
  float _contentSize = 0.f;
  std::vector<std::unique_ptr<ItemViewsHolder>> _holders;
  std::vector<ItemViewsHolder*> _bound;  // by item index
  std::vector<ItemViewsHolder*> _spare;  // disabled
  int _created = 0;
  int _keptBindings = 0;
  std::vector<ItemViewsHolder*> _leaving, _staying,
      _next;  // kept between frames, so a frame allocates nothing
  struct SmoothScroll {
    bool running = false;
    uint32_t generation = 0;  // tells a replaced scroll's callbacks apart
    float progress = 0.f, from = 0.f, offset = 0.f, pivot = 0.f;
    int item = 0;
    ProgressCallback onProgress;
  };
  SmoothScroll _smooth;
};

}  // namespace Engyn
