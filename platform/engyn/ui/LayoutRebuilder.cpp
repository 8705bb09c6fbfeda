/*
 * Collects the layout roots that need work and rebuilds them in passes: sizes are calculated from
 * the children up, then applied from the parent down, first horizontally and then vertically.
 * Marks come from the groups themselves, from changed transforms and from groups whose child count
 * differs; Run gathers them and rebuilds the outermost roots. The passes find elements and
 * controllers through bits remembered per component class. The same bits serve LayoutUtility,
 * which merges the sizes that an object's elements report, while a table shared by the trackers
 * records which component drives which properties of a rectangle.
 */
#include "platform/engyn/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/ILayoutElement.hpp"
#include "platform/engyn/ui/LayoutGroup.hpp"

namespace Engyn {

namespace detail {

// The bits share the low byte of the class memo with nothing else, so they must stay below 256.
// LayoutGroup.cpp tests the ignorer bit as a plain 16.
enum LayoutKind : uint8_t {
  IsElement = 1,
  IsController = 2,
  IsSelfController = 4,
  IsGroup = 8,
  IsIgnorer = 16
};

// By class: failed casts to the layout interfaces walk the class's bases every time. The
// element interface is reached through the offset the class fixes.
struct LayoutClass {
  const ComponentClass* cls;
  uint8_t bits;
  // Bytes from the Component to its ILayoutElement part; 0 and meaningless without the IsElement
  // bit.
  std::ptrdiff_t element;
};

// Measures the offset on one object and keeps it for the class, which holds as long as objects
// sharing a ComponentClass have the same C++ type.
[[gnu::noinline]] void FindLayoutClassOf(const Component& c, int64_t& memo) {
  uint8_t bits = 0;
  std::ptrdiff_t element = 0;
  if (const auto* e = dynamic_cast<const ILayoutElement*>(&c)) {
    bits |= IsElement;
    element = reinterpret_cast<const char*>(e) - reinterpret_cast<const char*>(&c);
  }
  if (dynamic_cast<const ILayoutController*>(&c)) bits |= IsController;
  if (dynamic_cast<const ILayoutSelfController*>(&c)) bits |= IsSelfController;
  if (dynamic_cast<const ILayoutGroup*>(&c)) bits |= IsGroup;
  if (dynamic_cast<const ILayoutIgnorer*>(&c)) bits |= IsIgnorer;
  // Offset 24 with bits 11 is stored as 24 x 256 + 11 = 6155.
  memo = static_cast<int64_t>(element) * 256 + bits;
}

inline LayoutClass LayoutClassOf(const Component& c) {
  const ComponentClass* cls = &c.Class();
  int64_t& memo = cls->memo[ComponentClass::LayoutKinds];
  if (memo == ComponentClass::Unknown) FindLayoutClassOf(c, memo);
  // For offset -8 and bits 11 the memo is -2037; its low byte is still 11, and (-2037 - 11) / 256
  // gives back -8 exactly. Dividing without the subtraction would round towards zero and give -7.
  const int64_t bits = memo & 255;  // the offset may be negative: it is the exact quotient
  return {cls, static_cast<uint8_t>(bits), static_cast<std::ptrdiff_t>((memo - bits) / 256)};
}

uint8_t LayoutKindOf(const Component& c) {
  return LayoutClassOf(c).bits;
}

// The component as a layout element, or null.
ILayoutElement* LayoutElementOf(Component& c) {
  // Applies the remembered offset instead of a dynamic_cast, so the bit has to be tested first.
  const LayoutClass k = LayoutClassOf(c);
  if (!(k.bits & IsElement)) return nullptr;
  return reinterpret_cast<ILayoutElement*>(reinterpret_cast<char*>(&c) + k.element);
}
const ILayoutElement* LayoutElementOf(const Component& c) {
  return LayoutElementOf(const_cast<Component&>(c));
}

// Components that are not behaviours have no enabled state to ask for and count as usable. The
// flag also guards the static_cast.
bool Usable(const Component& c) {
  return !c.Class().isBehaviour || static_cast<const Behaviour&>(c).IsActiveAndEnabled();
}

// Any usable component of the given kinds on the object.
bool HasKind(const SceneObject& o, uint8_t kinds) {
  const auto& cs = o.Components();
  for (size_t i = 1; i < cs.size(); ++i)
    if ((LayoutKindOf(*cs[i]) & kinds) && Usable(*cs[i])) return true;
  return false;
}

}  // namespace detail

using detail::HasKind;
using detail::LayoutKindOf;
using detail::Usable;

// Tracker ------------------------------------------------------------------------------------

DrivenRectTransformTracker::~DrivenRectTransformTracker() {
  // Without an engine there is no table to take the claims out of.
  if (Engine::CurrentOrNull()) Clear();
}

void DrivenRectTransformTracker::Add(const Component& driver, RectTransform& rect, uint32_t properties) {
  LayoutRebuilder& r = LayoutRebuilder::Current();
  // One driver is remembered for the whole tracker, and Clear removes claims by it, so a tracker
  // must be used with a single driver.
  _driver = &driver;
  auto it = r._driven.find(&rect);
  if (it == r._driven.end()) {
    if (r._spareDriven.empty()) {
      it = r._driven.emplace(&rect, std::vector<LayoutRebuilder::Driven>()).first;
    } else {
      // A spare entry is given its new key while it is outside the map, the one time a key may
      // change. Its list is empty but keeps its memory.
      auto node = std::move(r._spareDriven.back());
      r._spareDriven.pop_back();
      node.key() = &rect;
      it = r._driven.insert(std::move(node)).position;
    }
  }
  auto& list = it->second;
  // A second claim by the same driver merges its bits, as when the vertical pass follows the
  // horizontal one, and returns before the rectangle is listed twice in _rects.
  for (auto& d : list)
    if (d.driver == &driver) {
      d.properties |= properties;
      return;
    }
  list.push_back({&driver, properties});
  _rects.emplace_back(&rect);
}

void DrivenRectTransformTracker::Clear() {
  if (_rects.empty()) return;
  Engine* engine = Engine::CurrentOrNull();
  if (engine) {
    LayoutRebuilder& r = engine->Module<LayoutRebuilder>();
    auto& table = r._driven;
    for (const Ref<RectTransform>& rt : _rects) {
      // Add never stores a null key, so a reference without a target finds nothing and is skipped.
      auto it = table.find(rt.Target() ? static_cast<const RectTransform*>(rt.Target()) : nullptr);
      if (it == table.end()) continue;
      // Other drivers may hold claims on the same rectangle; the entry goes away just when the
      // last of them does.
      std::erase_if(it->second, [&](const LayoutRebuilder::Driven& d) { return d.driver == _driver; });
      if (!it->second.empty()) continue;
      // A rebuild clears and adds the same rectangles again: keep the entry's memory for that.
      if (r._spareDriven.size() < LayoutRebuilder::MaxSpareDriven)
        r._spareDriven.push_back(table.extract(it));
      else
        table.erase(it);
    }
  }
  _rects.clear();
}

// Any one shared bit is enough, and among several drivers the one that claimed the rectangle first
// is returned.
const Component* DrivenRectTransformTracker::DriverOf(const RectTransform& rect, uint32_t properties) {
  auto& table = LayoutRebuilder::Current()._driven;
  auto it = table.find(&rect);
  if (it == table.end()) return nullptr;
  for (const auto& d : it->second)
    if (d.properties & properties) return d.driver;
  return nullptr;
}

// Utility ------------------------------------------------------------------------------------

namespace {

// Among the usable elements of the highest priority that set a value (0 or more), the largest.
struct Pick {
  float value;
  int maxPriority = INT32_MIN;
  // A negative value declines without raising the priority, so lower priorities still count: 50 at
  // priority 0 and -1 at priority 1 give 50, while a further 30 at priority 1 gives 30. A value
  // that is not finite counts as a set 0, not as declined.
  void Offer(int priority, float v) {
    if (priority < maxPriority) return;
    if (!std::isfinite(v)) v = 0.f;
    if (v < 0.f) return;
    if (priority > maxPriority) {
      value = v;
      maxPriority = priority;
    } else if (v > value) {
      value = v;
    }
  }
};

template <class F>
void ForEachElement(const RectTransform& rect, const F& f) {
  const auto& cs = rect.GetSceneObject().Components();
  for (size_t i = 1; i < cs.size(); ++i) {
    const Component& c = *cs[i];
    const ILayoutElement* e = detail::LayoutElementOf(c);
    if (e && Usable(c)) f(*e);
  }
}

// The fallback stands when no element sets the property. Elements below the best priority so far
// are not asked for their value at all.
template <class F>
float LayoutProperty(const RectTransform& rect, F property, float fallback) {
  Pick pick{fallback};
  ForEachElement(rect, [&](const ILayoutElement& e) {
    const int priority = e.LayoutPriority();
    if (priority >= pick.maxPriority) pick.Offer(priority, property(e));
  });
  return pick.value;
}

}  // namespace

namespace LayoutUtility {
float GetMinWidth(const RectTransform& r) {
  return LayoutProperty(
      r, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.f);
}
float GetMinHeight(const RectTransform& r) {
  return LayoutProperty(
      r, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.f);
}
float GetPreferredWidth(const RectTransform& r) {
  // An element may set a minimum above the preferred size; callers can count on preferred being no
  // smaller.
  return std::max(GetMinWidth(r), LayoutProperty(
                                      r, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.f));
}
float GetPreferredHeight(const RectTransform& r) {
  return std::max(GetMinHeight(r), LayoutProperty(
                                       r, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.f));
}
float GetFlexibleWidth(const RectTransform& r) {
  return LayoutProperty(
      r, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.f);
}
float GetFlexibleHeight(const RectTransform& r) {
  return LayoutProperty(
      r, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.f);
}
float GetMinSize(const RectTransform& r, int axis) {
  return axis == 0 ? GetMinWidth(r) : GetMinHeight(r);
}
float GetPreferredSize(const RectTransform& r, int axis) {
  return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float GetFlexibleSize(const RectTransform& r, int axis) {
  return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}
// Gives the same results as the separate functions in one walk over the components. Each size has
// its own Pick, because an element of high priority may set a minimum and leave the preferred size
// to others.
Sizes GetSizes(const RectTransform& r, int axis) {
  Pick min{0.f}, preferred{0.f}, flexible{0.f};
  ForEachElement(r, [&](const ILayoutElement& e) {
    const int priority = e.LayoutPriority();
    if (priority >= min.maxPriority) min.Offer(priority, axis == 0 ? e.MinWidth() : e.MinHeight());
    if (priority >= preferred.maxPriority)
      preferred.Offer(priority, axis == 0 ? e.PreferredWidth() : e.PreferredHeight());
    if (priority >= flexible.maxPriority)
      flexible.Offer(priority, axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight());
  });
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}
}  // namespace LayoutUtility

// Rebuilder ----------------------------------------------------------------------------------

LayoutRebuilder::LayoutRebuilder(Engine& engine) : _engine(engine) {}

LayoutRebuilder& LayoutRebuilder::Current() {
  return Engine::Current().Module<LayoutRebuilder>();
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (rect.IsDestroyed()) return;
  Current().Mark(rect);
}

// Climbs to the topmost rectangle reached through parents that each have a usable group, since a
// change in a child's size can alter the sizes of all of them.
void LayoutRebuilder::Mark(RectTransform& rect) {
  RectTransform* root = &rect;
  for (;;) {
    auto* parent = root->Parent() ? ComponentAs<RectTransform>(*root->Parent()) : nullptr;
    // A group above a parent without one does not place this rectangle's chain, so the climb ends
    // at the first gap.
    if (!parent || !HasKind(parent->GetSceneObject(), detail::IsGroup)) break;
    root = parent;
  }
  // No group above and no controller of its own: there is nothing a rebuild could place.
  if (root == &rect && !HasKind(rect.GetSceneObject(), detail::IsController)) return;
  // A frame marks a few roots: a scan of them allocates nothing, where a set allocates per mark.
  constexpr size_t kScanMax = 16;
  if (_dirtyKeys.size() < kScanMax) {
    if (std::find(_dirtyKeys.begin(), _dirtyKeys.end(), root) != _dirtyKeys.end()) return;
  } else {
    // On reaching the limit the set takes over all the keys gathered so far, so roots found by the
    // scan are still recognised as duplicates.
    if (_dirtySet.empty()) _dirtySet.insert(_dirtyKeys.begin(), _dirtyKeys.end());
    if (!_dirtySet.insert(root).second) return;
  }
  // Both lists grow together: the plain pointers are for comparing, the references are what Run
  // rebuilds from.
  _dirtyKeys.push_back(root);
  _dirty.emplace_back(root);
}

// The list holds plain pointers and no ownership, so a group has to unregister before it goes
// away; LayoutGroup does so in OnDisable.
void LayoutRebuilder::Register(LayoutGroup& group) {
  if (std::find(_groups.begin(), _groups.end(), &group) == _groups.end()) _groups.push_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
  std::erase(_groups, &group);
}

namespace {

// Children come before the object itself, because a group adds up the sizes its children have just
// calculated.
template <class F>
void Calculate(RectTransform& rect, const F& f) {
  SceneObject& o = rect.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  const auto& cs = o.Components();
  uint8_t kinds = 0;
  for (size_t i = 1; i < cs.size(); ++i)
    if (Usable(*cs[i])) kinds |= LayoutKindOf(*cs[i]);
  // The descent ends at an object that is neither element nor group, so layouts below it are roots
  // of their own.
  if (!(kinds & (detail::IsElement | detail::IsGroup))) return;
  for (const auto& child : rect.Children())
    if (auto* crt = ComponentAs<RectTransform>(child->GetTransform())) Calculate(*crt, f);
  for (size_t i = 1; i < cs.size(); ++i)
    if (ILayoutElement* e = detail::LayoutElementOf(*cs[i]); e && Usable(*cs[i])) f(*e);
}

// The object comes before its children, the reverse of Calculate: a child divides up the size its
// parent has just given it.
template <class F>
void Control(RectTransform& rect, const F& f) {
  SceneObject& o = rect.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  const auto& cs = o.Components();
  bool any = false;
  // Self controllers first: a group then places children inside the size they set.
  for (size_t i = 1; i < cs.size(); ++i)
    if ((LayoutKindOf(*cs[i]) & detail::IsSelfController) && Usable(*cs[i])) {
      f(*ComponentAs<ILayoutController>(*cs[i]));
      any = true;
    }
  for (size_t i = 1; i < cs.size(); ++i) {
    const uint8_t k = LayoutKindOf(*cs[i]);
    // Self controllers are controllers too and have already run; without this test they would be
    // called twice.
    if ((k & detail::IsController) && !(k & detail::IsSelfController) && Usable(*cs[i])) {
      f(*ComponentAs<ILayoutController>(*cs[i]));
      any = true;
    }
  }
  if (!any) return;
  for (const auto& child : rect.Children())
    if (auto* crt = ComponentAs<RectTransform>(child->GetTransform())) Control(*crt, f);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  if (rect.IsDestroyed()) return;
  Current().Rebuild(rect);
}

// The horizontal passes finish before the vertical ones begin, because heights may depend on final
// widths: a flexible grid counts its rows from the width it was given.
void LayoutRebuilder::Rebuild(RectTransform& root) {
  if (!root.GetSceneObject().ActiveInHierarchy()) return;
  ++_rebuilds;
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::Run(size_t noteCount) {
  const auto& notes = _engine.ChangedTransforms();
  // Changes of other kinds, such as a plain move, do not call for a new layout.
  constexpr uint8_t relevant =
      static_cast<uint8_t>(TransformChange::Rect) | static_cast<uint8_t>(TransformChange::Parent) |
      static_cast<uint8_t>(TransformChange::Active) | static_cast<uint8_t>(TransformChange::SiblingOrder);
  // Handles just the first noteCount notes; the second test covers a list that has become shorter
  // than that.
  for (size_t i = 0; i < noteCount && i < notes.size(); ++i) {
    // The lock keeps the owner alive while the note's plain transform pointer is used, so it must
    // be tested before that pointer is followed.
    std::shared_ptr<EngineObject> alive = notes[i].owner.lock();
    if (!alive || alive->IsDestroyed() || !(notes[i].transform->Changes() & relevant)) continue;
    if (auto* rt = ComponentAs<RectTransform>(*notes[i].transform)) Mark(*rt);
  }
  // Children that left or were destroyed take no note of their own on the group.
  for (LayoutGroup* g : _groups)
    if (g->GetTransform().ChildCount() != g->_childCountSeen)
      if (auto* rt = ComponentAs<RectTransform>(g->GetTransform())) Mark(*rt);
  if (_dirty.empty()) return;
  // The swap leaves _dirty empty for marks made during the rebuild, so the list being walked does
  // not change underfoot, and both vectors keep their memory.
  std::vector<Ref<RectTransform>>& roots = _roots;
  roots.clear();
  roots.swap(_dirty);
  // The keys must go together with the list: a stale key would make a mark during the rebuild look
  // like a duplicate and lose it.
  _dirtyKeys.clear();
  _dirtySet.clear();
  // A root inside another root is rebuilt with it.
  for (const Ref<RectTransform>& r : roots) {
    // An earlier rebuild in this loop may have run arbitrary layout code, so the reference is
    // tested when its turn comes.
    if (!r) continue;
    bool inner = false;
    for (const Ref<RectTransform>& other : roots)
      if (other && other.Get() != r.Get() && r->IsChildOf(*other)) inner = true;
    if (!inner) Rebuild(*r);
  }
  roots.clear();
  // Marks made by the rebuild itself (text labels measured, fitters) wait for the next pass.
}

}  // namespace Engyn
