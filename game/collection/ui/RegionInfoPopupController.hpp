#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class RegionDataModel;
class TrackingManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One region's name, picture and description, which rolls into view until the player touches
// it. Close requests count only once the appear animation has finished.
class RegionInfoPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(RegionInfoPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float DEFAULT_POS_Y = 100.f;
  static constexpr float DEFAULT_DURATION = 0.425f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textRegionName", _textRegionName);
    v("_textDescription", _textDescription);
    v("_imageAvatar", _imageAvatar);
    v("_imageGradient", _imageGradient);
    v("_animator", _animator);
    v("_descriptionScroll", _descriptionScroll);
  }
  template <class M>
  static void Methods(M& m) {
    m("StartTweenDescription", &RegionInfoPopupController::StartTweenDescription);
    m("StopAutoScroll", &RegionInfoPopupController::StopAutoScroll);
    m("OnAppearAnimationFinished", &RegionInfoPopupController::OnAppearAnimationFinished);
    m("OnDisappearAnimationFinished", &RegionInfoPopupController::OnDisappearAnimationFinished);
    m("OnClickButtonClose", &RegionInfoPopupController::OnClickButtonClose);
  }

  void Init(const RegionDataModel& regionDataModel);
  void StartTweenDescription();
  void StopAutoScroll();
  void OnAppearAnimationFinished() { _appeared = true; }
  void OnDisappearAnimationFinished() { Hide(); }
  void OnClickButtonClose();
  void Close() override { OnClickButtonClose(); }
  // Its appear transition has ended: the appear is over and the description rolls in.
  void OnAppeared() override;

  bool Appeared() const { return _appeared; }
  const std::string& LastBundleName() const { return lastBundleName; }
  float StartDescriptionPosY() const { return _startDescriptionPosY; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RegionInfoPopupController>& d);

 private:
  Engyn::Ref<Engyn::TextLabel> _textRegionName;
  Engyn::Ref<Engyn::TextLabel> _textDescription;
  Engyn::Ref<Engyn::Image> _imageAvatar;
  Engyn::Ref<Engyn::Image> _imageGradient;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<Engyn::ScrollView> _descriptionScroll;
  bool _appeared = false;
  std::string lastBundleName;
  float _startDescriptionPosY = 0.f;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<TrackingManager> _trackingManager;
};
