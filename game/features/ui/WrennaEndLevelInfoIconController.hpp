/*
 * Joins view parts set on the template through Fields with services named in DescribeDependencies.
 * Start needs both, as the text and picture each combine one view part with one service.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Held here only through shared_ptr, so a declaration is enough; code that calls into these types
// needs their headers.
class WrennaFeatureActiveEventModel;
class WrennaMilestoneManager;

// The level-complete popup's cat icon: the occurrence's food picture and the points toward the
// next milestone ("7/15", capped at the goal), computed once when the icon is made.
class WrennaEndLevelInfoIconController : public Engyn::Behaviour {
  ENGYN_TYPE(WrennaEndLevelInfoIconController, (Engyn::Behaviour))
 public:
  static constexpr const char* kTemplateName = "WrennaFeatureEndLevelIcon";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_icon", _icon);
    v("_pointsLabel", _pointsLabel);
    v("_buttonAnimation", _buttonAnimation);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<WrennaEndLevelInfoIconController>& d);

  static Engyn::Ref<WrennaEndLevelInfoIconController> LoadPrefab();
  // "min(current, goal)/goal".
  static std::string PointsText(int32_t currentAmount, int32_t goalAmount);

  const Engyn::Ref<Engyn::TextLabel>& PointsLabel() const { return _pointsLabel; }

 protected:
  void Start() override;

 private:
  void LoadPoints();
  void LoadIcon();

  Engyn::Ref<Engyn::Image> _icon;
  Engyn::Ref<Engyn::TextLabel> _pointsLabel;
  Engyn::Ref<Engyn::LegacyAnimation> _buttonAnimation;
  // May be null, in which case the label keeps the template's text.
  std::shared_ptr<WrennaMilestoneManager> _milestoneManager;
  // May be null, in which case the picture is neither hidden nor replaced.
  std::shared_ptr<WrennaFeatureActiveEventModel> _activeEventModel;
};
