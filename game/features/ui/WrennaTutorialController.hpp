/*
 * Declares the explanation panel as a scene component. Fields and Methods expose its references
 * and its open and close actions under string names, so they can be set and called by name. The
 * owner passes the model in through Init before the panel is of use.
 */
#pragma once
#include <memory>
#include <vector>
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class WrennaFeatureActiveEventModel;

// The popup's explanation panel: the occurrence's title, subtitles, texts and pictures; the
// popup's main content hides while it shows.
class WrennaTutorialController : public Engyn::Behaviour {
  ENGYN_TYPE(WrennaTutorialController, (Engyn::Behaviour))
 public:
  using LocalizedTextMesh = Lanternfold::Locale::LocalizedTextMesh;
  static constexpr const char* kOpenSound = "btn_main";
  static constexpr const char* kCloseSound = "btn_close";

  // The base class's fields are visited first. The strings are the lookup names, so renaming a
  // member is harmless while changing its string is not.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("TitleText", TitleText);
    v("SubtitleTexts", SubtitleTexts);
    v("ExplanationTexts", ExplanationTexts);
    v("Images", Images);
    v("MainLayer", MainLayer);
  }
  template <class M>
  static void Methods(M& m) {
    m("OpenTutorial", &WrennaTutorialController::OpenTutorial);
    m("Close", &WrennaTutorialController::Close);
  }

  // Keeps the model, fills the panel and hides it.
  void Init(std::shared_ptr<WrennaFeatureActiveEventModel> model);
  void SetTextAndImages();
  void OpenTutorial();
  void Close();

  Engyn::Ref<LocalizedTextMesh> TitleText;
  // Matched by position: element i takes entry i of the model's list, so both the order and the
  // length of this vector matter.
  std::vector<Engyn::Ref<LocalizedTextMesh>> SubtitleTexts;
  std::vector<Engyn::Ref<LocalizedTextMesh>> ExplanationTexts;
  std::vector<Engyn::Ref<Engyn::Image>> Images;
  Engyn::Ref<Engyn::SceneObject> MainLayer;

 private:
  // Null until Init runs; SetTextAndImages does nothing while it is.
  std::shared_ptr<WrennaFeatureActiveEventModel> _model;
};
