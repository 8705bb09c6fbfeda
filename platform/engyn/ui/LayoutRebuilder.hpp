#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

class Component;
class Engine;
class LayoutGroup;
class RectTransform;

// Properties of a rectangle a layout component sets (bits).
enum DrivenProperty : uint32_t {
  DrivenAnchoredPositionX = 1u << 0,
  DrivenAnchoredPositionY = 1u << 1,
  DrivenAnchorMinX = 1u << 2,
  DrivenAnchorMinY = 1u << 3,
  DrivenAnchorMaxX = 1u << 4,
  DrivenAnchorMaxY = 1u << 5,
  DrivenSizeDeltaX = 1u << 6,
  DrivenSizeDeltaY = 1u << 7,
};

// The rectangles one layout component drives, and which of their properties. Every tracker of
// an engine shares one table, so a component can ask who else drives a rectangle.
class DrivenRectTransformTracker {
 public:
  DrivenRectTransformTracker() = default;
  DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
  DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
  ~DrivenRectTransformTracker();

  void Add(const Component& driver, RectTransform& rect, uint32_t properties);
  void Clear();
  // The component that drives any of `properties` of `rect`, or null.
  static const Component* DriverOf(const RectTransform& rect, uint32_t properties);

 private:
  std::vector<Ref<RectTransform>> _rects;
  const Component* _driver = nullptr;
};

// Minimum, preferred and flexible sizes of a rectangle from its layout elements: per value, the
// enabled elements of the highest priority that set it (0 or more) win, the largest among them;
// preferred is at least minimum. Values that are not finite count as 0.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
float GetMinWidth(const RectTransform& rect);
float GetPreferredWidth(const RectTransform& rect);
float GetFlexibleWidth(const RectTransform& rect);
float GetMinHeight(const RectTransform& rect);
float GetPreferredHeight(const RectTransform& rect);
float GetFlexibleHeight(const RectTransform& rect);
// The three sizes of an axis in one walk of the elements, as the calls above give them.
struct Sizes {
  float min, preferred, flexible;
};
Sizes GetSizes(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

// Layout rebuilds, one per engine. A rectangle marked dirty is rebuilt from its layout root
// (the outermost rectangle above it, itself included, in an unbroken chain of layout groups),
// once per canvas pass: horizontal inputs bottom-up, horizontal placement top-down, vertical
// inputs bottom-up, vertical placement top-down. Marks made during the pass wait for the next.
class LayoutRebuilder {
 public:
  explicit LayoutRebuilder(Engine& engine);
  static LayoutRebuilder& Current();

  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout at `rect` now (it is the root of what is rebuilt).
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

  // The canvas pass: reads the transform notes of this frame (the first `noteCount`), then
  // rebuilds every dirty root.
  void Run(size_t noteCount);
  uint64_t Rebuilds() const { return _rebuilds; }
  bool HasDirty() const { return !_dirty.empty(); }

  void Register(LayoutGroup& group);
  void Unregister(LayoutGroup& group);

 private:
  friend class DrivenRectTransformTracker;
  void Mark(RectTransform& rect);
  void Rebuild(RectTransform& root);

  Engine& _engine;
  std::vector<Ref<RectTransform>> _dirty;
  // The roots in _dirty, searched in place while few; a set once there are more.
  std::vector<const RectTransform*> _dirtyKeys;
  std::unordered_set<const RectTransform*> _dirtySet;
  std::vector<Ref<RectTransform>> _roots;  // the pass's copy of _dirty, kept for its room
  std::vector<LayoutGroup*> _groups;       // enabled groups
  struct Driven {
    const Component* driver;
    uint32_t properties;
  };
  std::unordered_map<const RectTransform*, std::vector<Driven>> _driven;
  // Entries emptied by a tracker's Clear, kept for its next Adds (with their key changed).
  static constexpr size_t MaxSpareDriven = 4096;
  std::vector<decltype(_driven)::node_type> _spareDriven;
  uint64_t _rebuilds = 0;
};

}  // namespace Engyn
