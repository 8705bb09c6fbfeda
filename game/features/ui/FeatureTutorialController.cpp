/*
 * Opens a feature's tutorial popup and fills it from the feature's tutorial model. SpawnPopup
 * loads the template, finds the screen stack and pushes a copy, whose Init stores the model and
 * sets the title, the lists of texts and the pictures. An empty Ref comes back when the template
 * or the stack is missing.
 */
#include "game/features/ui/FeatureTutorialController.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ShowSpinner.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace {
constexpr const char* kCloseSound = "btn_close";

// A null node or one that is not a plain value gives an empty string, so a malformed row does not
// end in a null access.
std::string TextOf(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& node) {
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}
}  // namespace

Engyn::Ref<FeatureTutorialController> FeatureTutorialController::SpawnPopup(
    std::shared_ptr<FeatureTutorialModel> model) {
  Engyn::Ref<FeatureTutorialController> popupTemplate =
      Engyn::Resources::Load<FeatureTutorialController>(kTemplateName);
  if (!popupTemplate) return {};
  // The stack holds the popup: looked up at each use, never kept.
  auto stack = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<FeatureTutorialController>(
      *stack, popupTemplate, [model](FeatureTutorialController& popup) { popup.Init(model); }, true);
}

void FeatureTutorialController::Init(std::shared_ptr<FeatureTutorialModel> model) {
  _model = std::move(model);
  SetTextAndImages();
}

void FeatureTutorialController::SetTextAndImages() {
  // Without a model the popup keeps the texts and pictures of its template.
  if (!_model) return;
  if (_titleText) _titleText->SetTextKey(_model->TutorialMainTitleTid());
  SetMultipleTextTids(_subtitleTexts, _model->TidTutorialTitles());
  SetMultipleTextTids(_descriptionTexts, _model->TidTutorialDescriptions());
  const auto& pictures = _model->TutorialImages();
  // Slots and pictures are paired by index, so the counts must agree: three slots and two pictures
  // load none at all, not the first two.
  if (_images.size() != pictures.size()) return;
  for (size_t i = 0; i < _images.size(); ++i)
    TextureLoadManager::LoadTexture(TextOf(pictures[i]), _images[i], ShowSpinner::FALSE);
}

void FeatureTutorialController::SetMultipleTextTids(
    const std::vector<Engyn::Ref<LocalizedTextMesh>>& texts,
    const std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>>& tids) {
  // The same rule for texts: a list of another length leaves every label in it untouched.
  if (texts.size() != tids.size()) return;
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->SetTextKey(TextOf(tids[i]));
}

void FeatureTutorialController::Close() {
  SoundPlayer::Play(kCloseSound);
  Super::Close();
}
