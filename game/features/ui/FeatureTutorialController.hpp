#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/Attr.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/features/FeatureTutorialModel.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// A feature's tutorial popup: a title, subtitles, descriptions and pictures named by its table.
// A list whose count differs from the popup's texts or images leaves those as the template has them.
class FeatureTutorialController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(FeatureTutorialController, (Lanternfold::GUIControl::UIViewController))
 public:
  using LocalizedTextMesh = Lanternfold::Locale::LocalizedTextMesh;
  static constexpr const char* kTemplateName = "PopupTutorial_FeatureVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
    v("_subtitleTexts", _subtitleTexts);
    v("_descriptionTexts", _descriptionTexts);
    v("_images", _images);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &FeatureTutorialController::Close);
  }

  // A filled copy of the template pushed on the screen stack (screens below hidden); none when the
  // template or the stack is missing.
  static Engyn::Ref<FeatureTutorialController> SpawnPopup(std::shared_ptr<FeatureTutorialModel> model);

  void Init(std::shared_ptr<FeatureTutorialModel> model);
  void SetTextAndImages();
  // Text i takes key i, only when the counts are equal.
  static void SetMultipleTextTids(
      const std::vector<Engyn::Ref<LocalizedTextMesh>>& texts,
      const std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>>& tids);
  // Plays "btn_close", then closes.
  void Close() override;

  const std::shared_ptr<FeatureTutorialModel>& Model() const { return _model; }

 private:
  Engyn::Ref<LocalizedTextMesh> _titleText;
  std::vector<Engyn::Ref<LocalizedTextMesh>> _subtitleTexts;
  std::vector<Engyn::Ref<LocalizedTextMesh>> _descriptionTexts;
  std::vector<Engyn::Ref<Engyn::Image>> _images;
  std::shared_ptr<FeatureTutorialModel> _model;
};
