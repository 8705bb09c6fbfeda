/*
 * Lays items end to end along one axis of a scroll view's content and keeps holders only for those
 * in or near the viewport. Layout turns sizes into start positions and the content's length, then
 * UpdateVisible finds the range in view, moves holders from leaving items to entering ones and
 * binds them. LateUpdate repeats that step each frame, while ScrollTo and the smooth scroll move
 * the content first. _holders owns the holders; the bound, spare and leaving lists only point into
 * it. Sizes set between layouts wait in _sizes, while placement reads _laidSizes and _starts.
 */
#include "platform/engyn/controls/ListAdapterCore.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

namespace {
// Replaces NaN and infinities, since one such value in Layout's running sum would spread to the
// start of each later item.
float Finite(float v, float fallback) {
  return std::isfinite(v) ? v : fallback;
}
}  // namespace

// With a count of 0 every index is refused.
void ListAdapterCore::CheckIndex(int index, int count) {
  if (index < 0 || index >= count)
    throw OutOfRangeError("index " + std::to_string(index) + " is outside 0.." + std::to_string(count - 1));
}

// Finds the scroll view and settles the axis; once one is held, later calls return at once. A view
// that scrolls both ways is treated as vertical.
bool ListAdapterCore::SetUp() {
  if (_scroll) return true;
  _scroll = GetComponent<ScrollView>();
  if (!_scroll || !_scroll->Content()) return false;
  _horizontal = !_scroll->Vertical() && _scroll->Horizontal();
  RectTransform& content = *_scroll->Content();
  if (_horizontal) {
    // Pins the content to its leading edge and stretches it across the other axis. Both anchors
    // meet on the scroll axis, so the size delta there is the length itself and position 0 shows
    // the first item.
    content.SetAnchorMin({0.f, 0.f});
    content.SetAnchorMax({0.f, 1.f});
    content.SetPivot({0.f, 0.5f});
  } else {
    content.SetAnchorMin({0.f, 1.f});
    content.SetAnchorMax({1.f, 1.f});
    content.SetPivot({0.5f, 1.f});
  }
  return true;
}

RectTransform* ListAdapterCore::Content() const {
  return _scroll && _scroll->Content() ? _scroll->Content().Get() : nullptr;
}

float ListAdapterCore::ViewportSize() const {
  RectTransform* view = _scroll ? _scroll->ViewRect() : nullptr;
  if (!view) return 0.f;
  const Rect r = view->GetRect();
  return _horizontal ? r.width : r.height;
}

float ListAdapterCore::ViewportCrossSize() const {
  RectTransform* view = _scroll ? _scroll->ViewRect() : nullptr;
  if (!view) return 0.f;
  const Rect r = view->GetRect();
  return _horizontal ? r.height : r.width;
}

// Distance scrolled from the start, positive on both axes: content moved to x = -120 or to y = 120
// reads as 120.
float ListAdapterCore::ScrollPosition() const {
  RectTransform* content = Content();
  if (!content) return 0.f;
  const Vector2 p = content->AnchoredPosition();
  return _horizontal ? -p.x : p.y;
}

// 0 when the content is shorter than the viewport, so such a list stays at its start.
float ListAdapterCore::MaxScrollPosition() const {
  return std::max(0.f, _contentSize - ViewportSize());
}

// Inverse of ScrollPosition. It leaves the cross-axis component alone and does not clamp, which is
// up to the caller.
void ListAdapterCore::SetScrollPosition(float position) {
  RectTransform* content = Content();
  if (!content) return;
  Vector2 p = content->AnchoredPosition();
  if (_horizontal)
    p.x = -position;
  else
    p.y = position;
  content->SetAnchoredPosition(p);
}

// The size last requested, which may differ from the one on screen until the next layout.
float ListAdapterCore::ItemSize(int itemIndex) const {
  CheckIndex(itemIndex, ItemsCount());
  return _sizes[static_cast<size_t>(itemIndex)];
}

// Comes from the last layout, so a later SetItemSize does not show here until Refresh.
float ListAdapterCore::ItemStart(int itemIndex) const {
  CheckIndex(itemIndex, static_cast<int>(_starts.size()));
  return _starts[static_cast<size_t>(itemIndex)];
}

// Only records the size; Refresh has to follow before anything moves. Negative and non-finite
// sizes become 0.
void ListAdapterCore::SetItemSize(int itemIndex, float size) {
  CheckIndex(itemIndex, ItemsCount());
  _sizes[static_cast<size_t>(itemIndex)] = std::max(0.f, Finite(size, 0.f));
}

// A binary search, so _bound must stay sorted by ItemIndex; UpdateVisible fills it in ascending
// order.
ItemViewsHolder* ListAdapterCore::BoundTo(int itemIndex) const {
  auto it = std::lower_bound(_bound.begin(), _bound.end(), itemIndex,
                             [](const ItemViewsHolder* h, int i) { return h->ItemIndex < i; });
  return it != _bound.end() && (*it)->ItemIndex == itemIndex ? *it : nullptr;
}

// Starts again with `count` items: default sizes first, then the subclass's own, then a layout
// that binds everything in view anew.
void ListAdapterCore::ResetItems(int count, bool contentPanelEndEdgeStationary, bool keepVelocity) {
  if (count < 0) throw ArgumentError("count " + std::to_string(count) + " is negative");
  SetUp();
  const ListParams& p = BaseParams();
  _sizes.assign(static_cast<size_t>(count), std::max(0.f, Finite(p.defaultItemSize, 0.f)));
  ItemSizes(count, _sizes);
  // The hook gets the vector itself and may have changed its length, so the count is restored,
  // with 0 for missing entries.
  _sizes.resize(static_cast<size_t>(count), 0.f);
  for (float& s : _sizes) s = std::max(0.f, Finite(s, 0.f));
  // The same count: the holders in view are bound again where they are (see UpdateVisible).
  if (static_cast<size_t>(count) != _laidSizes.size()) {
    for (ItemViewsHolder* h : std::vector<ItemViewsHolder*>(_bound)) Unbind(*h);
    _bound.clear();
  }
  // Spares must forget their items, or TakeSpare would hand one back as still bound and its old
  // contents would show. This comes after the Unbind calls above, which may set KeptItem again.
  for (ItemViewsHolder* h : _spare) h->KeptItem = -1;
  Layout(contentPanelEndEdgeStationary, keepVelocity, true);
}

// Applies sizes changed by SetItemSize and binds the items in view again, without asking for sizes
// anew.
void ListAdapterCore::Refresh(bool contentPanelEndEdgeStationary, bool keepVelocity) {
  SetUp();
  for (ItemViewsHolder* h : _spare) h->KeptItem = -1;
  Layout(contentPanelEndEdgeStationary, keepVelocity, true);
}

// Turns a holder into a disabled spare, remembering its item only when bindings are kept. The
// caller takes it out of _bound.
void ListAdapterCore::Unbind(ItemViewsHolder& holder) {
  holder.KeptItem = _keptBindings > 0 ? holder.ItemIndex : -1;
  holder.ItemIndex = -1;
  if (holder.root) holder.root->GetSceneObject().SetActive(false);
  _spare.push_back(&holder);
}

void ListAdapterCore::Layout(bool endEdgeStationary, bool keepVelocity, bool rebind) {
  const ListParams& p = BaseParams();
  const float spacing = Finite(p.spacing, 0.f);
  // Must be read before the content is resized. With content 1000 long scrolled to 300 the gap is
  // 700; if it grows to 1200, the kept end edge gives position 500.
  const float oldEndGap = _contentSize - ScrollPosition();
  _starts.resize(_sizes.size());
  float at = Finite(p.paddingStart, 0.f);
  // Spacing goes between items, not after the last. Sizes 50 and 30, spacing 10 and paddings of 5
  // give starts 5 and 65 and a content size of 100.
  for (size_t i = 0; i < _sizes.size(); ++i) {
    _starts[i] = at;
    at += _sizes[i] + (i + 1 < _sizes.size() ? spacing : 0.f);
  }
  _laidSizes = _sizes;
  _contentSize = at + Finite(p.paddingEnd, 0.f);
  if (RectTransform* content = Content()) {
    Vector2 size = content->SizeDelta();
    (_horizontal ? size.x : size.y) = _contentSize;
    content->SetSizeDelta(size);
  }
  const float position = endEdgeStationary ? _contentSize - oldEndGap : ScrollPosition();
  SetScrollPosition(std::clamp(position, 0.f, MaxScrollPosition()));
  if (!keepVelocity && _scroll) _scroll->StopMovement();
  UpdateVisible(rebind);
}

// Matches the bound holders to the range in view. Without `rebind`, items that stay keep their
// holder untouched; with it, each item in range is bound again.
void ListAdapterCore::UpdateVisible(bool rebind) {
  RectTransform* content = Content();
  if (!content) return;
  const int count = static_cast<int>(_starts.size());
  // An empty list keeps this range, so every bound holder counts as leaving.
  int first = 0, last = -1;
  if (count > 0) {
    const float from = ScrollPosition(), to = from + ViewportSize();
    // The first item ending after the viewport's start, the last one starting before its end.
    auto ends = [&](size_t i) { return _starts[i] + _laidSizes[i]; };
    // Items that only touch an edge are left out: with three items of 100, a viewport of 150 and
    // position 100, the range is 1 to 2, as item 0 ends exactly at 100.
    int lo = 0, hi = count;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (ends(static_cast<size_t>(mid)) > from)
        hi = mid;
      else
        lo = mid + 1;
    }
    // Scrolled past the last item, the search ends at `count`; the last item is then kept in
    // range.
    first = std::min(lo, count - 1);
    last = static_cast<int>(std::lower_bound(_starts.begin(), _starts.end(), to) - _starts.begin()) - 1;
    last = std::clamp(last, first, count - 1);
    const int spares = std::max(0, BaseParams().spareHolders);
    first = std::max(0, first - spares);
    last = std::min(count - 1, last + spares);
  }
  // Holders leaving the range can take the entering items.
  _leaving.clear();
  _staying.clear();
  for (ItemViewsHolder* h : _bound)
    (h->ItemIndex >= first && h->ItemIndex <= last ? _staying : _leaving).push_back(h);
  // Nothing left and the stayers fill the range, so no item entered; this is the usual exit on a
  // still frame.
  if (!rebind && _leaving.empty() && _staying.size() == static_cast<size_t>(last - first + 1)) return;
  _next.clear();
  _next.reserve(static_cast<size_t>(std::max(0, last - first + 1)));
  size_t keep = 0;
  for (int i = first; i <= last; ++i) {
    ItemViewsHolder* holder = nullptr;
    bool stillBound = false;
    // _staying keeps the ascending order of _bound, so one cursor walking along with `i` is
    // enough.
    if (keep < _staying.size() && _staying[keep]->ItemIndex == i) {
      ItemViewsHolder* held = _staying[keep++];
      if (!rebind) {
        _next.push_back(held);
        continue;
      }
      // Bound again in place, neither disabled nor enabled; one that may no longer show the
      // item goes back with the leaving ones (another may take it below).
      if (CanRecycle(*held, i))
        holder = held;
      else
        _leaving.push_back(held);
    }
    if (!holder) holder = TakeSpare(i, stillBound);
    if (!holder) {
      _holders.push_back(NewHolder(i));
      holder = _holders.back().get();
      ++_created;
    }
    holder->ItemIndex = i;
    holder->KeptItem = -1;
    if (holder->root) {
      RectTransform& rt = *holder->root;
      if (rt.Parent() != content) rt.SetParent(content, false);
      const float start = _starts[static_cast<size_t>(i)], size = _laidSizes[static_cast<size_t>(i)];
      if (_horizontal) {
        rt.SetAnchorMin({0.f, 0.f});
        rt.SetAnchorMax({0.f, 1.f});
        rt.SetPivot({0.f, 0.5f});
        rt.SetAnchoredPosition({start, 0.f});
        rt.SetSizeDelta({size, 0.f});
      } else {
        rt.SetAnchorMin({0.f, 1.f});
        rt.SetAnchorMax({1.f, 1.f});
        rt.SetPivot({0.5f, 1.f});
        rt.SetAnchoredPosition({0.f, -start});
        rt.SetSizeDelta({0.f, size});
      }
      // Enabled and placed before binding, so UpdateViewsHolder works on an active object with its
      // final rectangle.
      rt.GetSceneObject().SetActive(true);
    }
    Placed(*holder);
    // A spare that kept this item's binding is shown as it is, which saves the bind.
    if (!stillBound) BindHolder(*holder);
    _next.push_back(holder);
  }
  // Whatever TakeSpare did not reuse becomes a spare.
  for (ItemViewsHolder* h : _leaving) {
    Unbind(*h);
    if (rebind) h->KeptItem = -1;  // it missed this rebind
  }
  _bound.swap(_next);
}

// Offers a disabled holder that shows nothing, making one if needed. Gives null when bindings are
// not kept, or when no spare is empty and _keptBindings holders exist.
ItemViewsHolder* ListAdapterCore::HolderAhead() {
  if (_keptBindings <= 0 || !Content()) return nullptr;
  for (ItemViewsHolder* h : _spare)
    if (h->KeptItem < 0) return h;
  if (static_cast<int>(_holders.size()) >= _keptBindings) return nullptr;
  _holders.push_back(NewHolder(-1));
  ItemViewsHolder* holder = _holders.back().get();
  ++_created;
  holder->ItemIndex = -1;
  holder->KeptItem = -1;
  if (holder->root) {
    RectTransform& rt = *holder->root;
    if (rt.Parent() != Content()) rt.SetParent(Content(), false);
    rt.GetSceneObject().SetActive(false);
  }
  _spare.push_back(holder);
  return holder;
}

// A holder for the entering item: the spare still showing it; else, keeping bindings, a spare
// showing nothing, or while the adapter may keep more, none (a new holder is made); else a
// leaving holder, then the spare whose item left longest ago.
ItemViewsHolder* ListAdapterCore::TakeSpare(int itemIndex, bool& stillBound) {
  stillBound = false;
  const auto recyclable = [this, itemIndex](ItemViewsHolder* h) { return CanRecycle(*h, itemIndex); };
  const auto take = [](std::vector<ItemViewsHolder*>& pool, std::vector<ItemViewsHolder*>::iterator it) {
    ItemViewsHolder* h = *it;
    pool.erase(it);
    return h;
  };
  if (_keptBindings > 0) {
    auto kept = std::find_if(_spare.begin(), _spare.end(),
                             [itemIndex](ItemViewsHolder* h) { return h->KeptItem == itemIndex; });
    if (kept != _spare.end() && recyclable(*kept)) {
      stillBound = true;
      return take(_spare, kept);
    }
    auto empty = std::find_if(_spare.begin(), _spare.end(),
                              [&](ItemViewsHolder* h) { return h->KeptItem < 0 && recyclable(h); });
    if (empty != _spare.end()) return take(_spare, empty);
    // A null answer makes UpdateVisible create a holder: with _keptBindings at 10 and 8 holders
    // made, a ninth is added rather than a kept binding overwritten.
    if (static_cast<int>(_holders.size()) < _keptBindings) return nullptr;
  }
  // Keeping bindings, the most recently left holders are the likeliest to be wanted back.
  std::vector<ItemViewsHolder*>* pools[] = {&_leaving, &_spare};
  if (_keptBindings > 0) std::swap(pools[0], pools[1]);
  // Unbind appends to _spare, so searching from the front meets the oldest spare first. Holders
  // refused by CanRecycle stay in their pool.
  for (std::vector<ItemViewsHolder*>* pool : pools)
    if (auto it = std::find_if(pool->begin(), pool->end(), recyclable); it != pool->end())
      return take(*pool, it);
  return nullptr;
}

// Scroll position that puts the item's pivot point at the given fraction of the viewport. Start
// 400, size 100, pivot 0.5, offset 0.5 and a viewport of 300 give 400 + 50 - 150 = 300.
float ListAdapterCore::TargetOf(int itemIndex, float normalizedOffset, float itemPivot) const {
  const size_t i = static_cast<size_t>(itemIndex);
  const float target =
      _starts[i] + Finite(itemPivot, 0.f) * _laidSizes[i] - Finite(normalizedOffset, 0.f) * ViewportSize();
  return std::clamp(target, 0.f, MaxScrollPosition());
}

void ListAdapterCore::ScrollTo(int itemIndex, float normalizedOffset, float itemPivot) {
  CheckIndex(itemIndex, static_cast<int>(_starts.size()));
  StopSmoothScroll();
  if (_scroll) _scroll->StopMovement();
  SetScrollPosition(TargetOf(itemIndex, normalizedOffset, itemPivot));
  UpdateVisible();
}

// Returns false without moving when a scroll is running and may not be replaced, or when the
// adapter is inactive.
bool ListAdapterCore::SmoothScrollTo(int itemIndex, float seconds, float normalizedOffset, float itemPivot,
                                     ProgressCallback onProgress, bool overrideCurrentScroll) {
  CheckIndex(itemIndex, static_cast<int>(_starts.size()));
  if (_smooth.running && !overrideCurrentScroll) return false;
  StopSmoothScroll();
  if (!IsActiveAndEnabled()) return false;
  if (_scroll) _scroll->StopMovement();
  // Written as a negation so that NaN also takes the immediate path.
  if (!(seconds > 0.f)) {
    SetScrollPosition(TargetOf(itemIndex, normalizedOffset, itemPivot));
    UpdateVisible();
    if (onProgress) onProgress(1.f);
    return true;
  }
  // The scroll's state is the adapter's and its tween reads and writes it through plain
  // functions, so starting one allocates nothing beyond the caller's callback.
  _smooth.running = true;
  ++_smooth.generation;
  _smooth.progress = 0.f;
  _smooth.from = ScrollPosition();
  _smooth.item = itemIndex;
  _smooth.offset = normalizedOffset;
  _smooth.pivot = itemPivot;
  _smooth.onProgress = std::move(onProgress);
  // Identifies this scroll, so that the kill callback of an older tween cannot clear the state of
  // a newer one.
  const uint32_t generation = _smooth.generation;
  tween::To(
      std::weak_ptr<EngineObject>(shared_from_this()),
      [](EngineObject& o) { return static_cast<ListAdapterCore&>(o)._smooth.progress; },
      [](EngineObject& o, const float& t) { static_cast<ListAdapterCore&>(o).SmoothStep(t); }, 1.f, seconds)
      ->SetTarget(this)
      .SetEase(Ease::OutQuad)
      .OnKill([this, generation] {
        if (_smooth.generation != generation) return;
        _smooth.running = false;
        _smooth.onProgress = nullptr;
      });
  return true;
}

void ListAdapterCore::SmoothStep(float t) {
  _smooth.progress = t;
  if (IsDestroyed()) return;
  // The target is taken again each step: items may change size on the way.
  const float to = TargetOf(_smooth.item, _smooth.offset, _smooth.pivot);
  // Interpolates from the starting position: from 100 to 500, t = 0.25 gives 200. The end is
  // assigned directly to land on the target without rounding error.
  SetScrollPosition(t >= 1.f ? to : _smooth.from + (to - _smooth.from) * t);
  // Clears the scroll view's own velocity at each step, so it does not pull against the tween.
  if (_scroll) _scroll->StopMovement();
  UpdateVisible();
  if (!_smooth.onProgress) return;
  // Called from where it is kept: it may start another smooth scroll, which replaces it.
  ProgressCallback f = std::move(_smooth.onProgress);
  const uint32_t generation = _smooth.generation;
  const bool goOn = f(std::min(t, 1.f));
  // Put back only if the call neither stopped nor replaced this scroll, as both raise the
  // generation.
  if (_smooth.generation == generation && !_smooth.onProgress) _smooth.onProgress = std::move(f);
  if (!goOn) StopSmoothScroll();
}

// State is cleared and the generation raised before the kill, so the tween's OnKill finds a
// mismatch and does nothing.
void ListAdapterCore::StopSmoothScroll() {
  if (!_smooth.running) return;
  _smooth.running = false;
  ++_smooth.generation;
  _smooth.onProgress = nullptr;  // empty while it runs: see SmoothStep
  tween::Kill(this);
}

void ListAdapterCore::Start() {
  SetUp();
}

// Catches every cause of movement, such as dragging or inertia, by comparing positions instead of
// listening for events.
void ListAdapterCore::LateUpdate() {
  // After the scroll view's own move of this frame.
  if (SetUp()) UpdateVisible();
}

// Matches SmoothScrollTo, which refuses to start while the adapter is inactive.
void ListAdapterCore::OnDisable() {
  StopSmoothScroll();
}

void ListAdapterCore::OnDestroy() {
  StopSmoothScroll();
}

}  // namespace Engyn
