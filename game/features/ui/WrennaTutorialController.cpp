/*
 * Fills an explanation panel from the model of the current occurrence and swaps it with the
 * popup's main layer. Init comes first: it stores the model, sets texts and pictures and leaves
 * the panel hidden. OpenTutorial and Close then only change visibility and play a sound, so
 * content is not refreshed on opening.
 */
#include "game/features/ui/WrennaTutorialController.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/features/WrennaFeatureActiveEventModel.hpp"
#include "game/shell/ShowSpinner.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using AttrListPtr = WrennaFeatureActiveEventModel::AttrListPtr;

// A null list, a missing node and a node that is not a plain value all give an empty string, so
// callers need no checks of their own.
std::string EntryOf(const AttrListPtr& list, int32_t index) {
  const auto node = list ? list->Get(index) : nullptr;
  return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
}

// Text i takes key i, only when the counts agree and there is at least one.
void SetMultipleTextTids(const std::vector<Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>>& texts,
                         const AttrListPtr& tids) {
  // All or nothing: three keys for two texts change neither text, rather than filling the first
  // two.
  if (!tids || tids->Count() == 0 || static_cast<size_t>(tids->Count()) != texts.size()) return;
  for (size_t i = 0; i < texts.size(); ++i)
    if (texts[i]) texts[i]->SetTextKey(EntryOf(tids, static_cast<int32_t>(i)));
}

}  // namespace

void WrennaTutorialController::Init(std::shared_ptr<WrennaFeatureActiveEventModel> model) {
  _model = std::move(model);
  SetTextAndImages();
  GetSceneObject().SetActive(false);
}

void WrennaTutorialController::SetTextAndImages() {
  if (!_model) return;
  if (TitleText) TitleText->SetTextKey(_model->TutorialMainTitleTid);
  SetMultipleTextTids(SubtitleTexts, _model->TidTutorialTitles);
  SetMultipleTextTids(ExplanationTexts, _model->TidTutorialDescriptions);
  const AttrListPtr& pictures = _model->TutorialImages;
  // Unlike the texts, an empty list is not refused by itself: zero pictures for zero images
  // passes, and the loop simply does not run.
  if (!pictures || static_cast<size_t>(pictures->Count()) != Images.size()) return;
  for (size_t i = 0; i < Images.size(); ++i)
    TextureLoadManager::LoadTexture(EntryOf(pictures, static_cast<int32_t>(i)), Images[i],
                                    ShowSpinner::FALSE);
}

void WrennaTutorialController::OpenTutorial() {
  SoundPlayer::Play(kOpenSound);
  // The main layer is hidden before the panel shows, and Close reverses the order, so neither call
  // has both active at once.
  if (MainLayer) MainLayer->SetActive(false);
  GetSceneObject().SetActive(true);
}

void WrennaTutorialController::Close() {
  SoundPlayer::Play(kCloseSound);
  GetSceneObject().SetActive(false);
  if (MainLayer) MainLayer->SetActive(true);
}
