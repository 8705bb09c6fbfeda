#pragma once
#include <memory>
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// A rescued animal's name, points, picture and description, which rolls into view until the
// player touches it. Close requests count only once the appear animation has finished.
class AnimalInfoPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(AnimalInfoPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float DEFAULT_POS_Y = 100.f;
  static constexpr float DEFAULT_DURATION = 0.425f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textAnimalName", _textAnimalName);
    v("_textRescuePoint", _textRescuePoint);
    v("_textDescription", _textDescription);
    v("_imageAvatar", _imageAvatar);
    v("_animator", _animator);
    v("_descriptionScroll", _descriptionScroll);
  }
  template <class M>
  static void Methods(M& m) {
    m("StartTweenDescription", &AnimalInfoPopupController::StartTweenDescription);
    m("StopAutoScroll", &AnimalInfoPopupController::StopAutoScroll);
    m("OnAppearAnimationFinished", &AnimalInfoPopupController::OnAppearAnimationFinished);
    m("OnDisappearAnimationFinished", &AnimalInfoPopupController::OnDisappearAnimationFinished);
    m("OnClickButtonClose", &AnimalInfoPopupController::OnClickButtonClose);
  }

  // The texts as the tile shows them; the picture named by `bundleName`.
  void Init(const std::string& animalName, const std::string& rescuePoint, const std::string& description,
            const std::string& bundleName);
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

 private:
  Engyn::Ref<Engyn::TextLabel> _textAnimalName;
  Engyn::Ref<Engyn::TextLabel> _textRescuePoint;
  Engyn::Ref<Engyn::TextLabel> _textDescription;
  Engyn::Ref<Engyn::Image> _imageAvatar;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<Engyn::ScrollView> _descriptionScroll;
  bool _appeared = false;
  std::string lastBundleName;
  float _startDescriptionPosY = 0.f;
};
