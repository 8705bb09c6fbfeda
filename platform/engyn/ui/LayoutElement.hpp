/*
 * Declares two components that influence layout from opposite ends: one answers size queries with
 * stored values, the other applies queried sizes to its own rectangle. Both keep plain fields
 * whose setters ignore equal values and otherwise request a rebuild through SetDirty while the
 * component is active.
 */
#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/ILayoutElement.hpp"
#include "platform/engyn/ui/LayoutRebuilder.hpp"

namespace Engyn {

// Sizes set by hand (below 0: not set), at priority 1 so they win over graphics' own; or the
// object left out of its parent's layout.
class LayoutElement final : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
  ENGYN_TYPE(LayoutElement, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // The quoted key is what the visitor sees, so it is independent of the member's name and must
    // stay the same wherever data is matched by it.
    v("m_IgnoreLayout", _ignoreLayout);
    v("m_MinWidth", _minWidth);
    v("m_MinHeight", _minHeight);
    v("m_PreferredWidth", _preferredWidth);
    v("m_PreferredHeight", _preferredHeight);
    v("m_FlexibleWidth", _flexibleWidth);
    v("m_FlexibleHeight", _flexibleHeight);
    v("m_LayoutPriority", _layoutPriority);
  }
  bool IgnoreLayout() const override { return _ignoreLayout; }
  void SetIgnoreLayout(bool v) { Set(_ignoreLayout, v); }
  float MinWidth() const override { return _minWidth; }
  void SetMinWidth(float v) { Set(_minWidth, v); }
  float MinHeight() const override { return _minHeight; }
  void SetMinHeight(float v) { Set(_minHeight, v); }
  float PreferredWidth() const override { return _preferredWidth; }
  void SetPreferredWidth(float v) { Set(_preferredWidth, v); }
  float PreferredHeight() const override { return _preferredHeight; }
  void SetPreferredHeight(float v) { Set(_preferredHeight, v); }
  float FlexibleWidth() const override { return _flexibleWidth; }
  void SetFlexibleWidth(float v) { Set(_flexibleWidth, v); }
  float FlexibleHeight() const override { return _flexibleHeight; }
  void SetFlexibleHeight(float v) { Set(_flexibleHeight, v); }
  int LayoutPriority() const override { return _layoutPriority; }
  void SetLayoutPriority(int v) { Set(_layoutPriority, v); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Stores the value before SetDirty, so whatever the rebuild reads is already current. T is
  // deduced from both arguments, so field and value need exactly the same type. A NaN never equals
  // itself and therefore marks the layout on every call.
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();
  bool _ignoreLayout = false;
  // Starts at -1, \"not set\", where ILayoutElement's own defaults for minimum and preferred sizes
  // are 0; a fresh element thus states no size until a setter or Fields gives one.
  float _minWidth = -1.f, _minHeight = -1.f;
  float _preferredWidth = -1.f, _preferredHeight = -1.f;
  float _flexibleWidth = -1.f, _flexibleHeight = -1.f;
  int _layoutPriority = 1;
};

// Sizes its own rectangle to its minimum or preferred size per axis. On an axis whose size the
// parent's layout group drives, the group wins and the fitter warns once.
class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
  ENGYN_TYPE(ContentSizeFitter, (Behaviour))
 public:
  // The numbers are repeated in the name table below, so both must change together.
  enum class FitMode : uint8_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  // The pointer parameter only selects the overload by type and is not read. The table is static
  // because the returned span refers to it after the call.
  friend std::span<const EnumName> EngynEnumNames(FitMode*) {
    static const EnumName names[] = {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
    return names;
  }
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_HorizontalFit", _horizontalFit);
    v("m_VerticalFit", _verticalFit);
  }
  FitMode HorizontalFit() const { return _horizontalFit; }
  void SetHorizontalFit(FitMode m);
  FitMode VerticalFit() const { return _verticalFit; }
  void SetVerticalFit(FitMode m);

  // Must run before SetLayoutVertical, since it also resets the tracker for the new run.
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Axis 0 is horizontal, 1 vertical; an unconstrained axis is left untouched and unclaimed.
  void Fit(int axis);
  void SetDirty();
  FitMode _horizontalFit = FitMode::Unconstrained;
  FitMode _verticalFit = FitMode::Unconstrained;
  // Holds the claims on the size delta axes this fitter drives; released on disable and renewed by
  // each layout run.
  DrivenRectTransformTracker _tracker;
  // Set at the first conflict and not reset on disable, so enabling the fitter again does not
  // repeat the warning.
  bool _warned = false;
};

}  // namespace Engyn
