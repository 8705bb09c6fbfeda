#pragma once
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// What the animal and region info popups share: a picture loaded by name and a description that
// rolls into view until the player touches it. Close requests count only once the appear
// animation has finished.
class PictureInfoPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(PictureInfoPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float DEFAULT_POS_Y = 100.f;
  static constexpr float DEFAULT_DURATION = 0.425f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textDescription", _textDescription);
    v("_imageAvatar", _imageAvatar);
    v("_animator", _animator);
    v("_descriptionScroll", _descriptionScroll);
  }
  template <class M>
  static void Methods(M& m) {
    m("StartTweenDescription", &PictureInfoPopupController::StartTweenDescription);
    m("StopAutoScroll", &PictureInfoPopupController::StopAutoScroll);
    m("OnAppearAnimationFinished", &PictureInfoPopupController::OnAppearAnimationFinished);
    m("OnDisappearAnimationFinished", &PictureInfoPopupController::OnDisappearAnimationFinished);
    m("OnClickButtonClose", &PictureInfoPopupController::OnClickButtonClose);
  }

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

 protected:
  // Loads the named picture unless it already shows, and hides the description until the roll.
  void ShowPicture(const std::string& bundleName);

  Engyn::Ref<Engyn::TextLabel> _textDescription;
  Engyn::Ref<Engyn::Image> _imageAvatar;
  Engyn::Ref<Engyn::Animator> _animator;
  Engyn::Ref<Engyn::ScrollView> _descriptionScroll;

 private:
  bool _appeared = false;
  std::string lastBundleName;
  float _startDescriptionPosY = 0.f;
};
