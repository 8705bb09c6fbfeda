/*
 * Shows how many puzzle pieces the player has earned for the animal being rescued and lets the
 * piece generator display them. Init must come before OnAppeared: it resolves the player model and
 * stores the animal that OnAppeared compares with the current rescue. When the pieces have
 * dropped, the canvases are put into their final drawing order. Closing plays a sound, informs the
 * opener and then leaves the rest to the base class.
 */
#include "game/collection/ui/AnimalProgressPopupController.hpp"

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/AnimalMilestoneDataModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/ui/CollectionListRules.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/core/Debug.hpp"

void AnimalProgressPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AnimalProgressPopupController>& d) {
  d.Field(&AnimalProgressPopupController::_playerModel, Lanternfold::Dependency::OptionalDependency());
}

void AnimalProgressPopupController::OnAwake() {
  UIViewController::OnAwake();
  if (_buttonClose)
    _buttonClose->OnClick().AddListener(Engyn::Action<>::Bind(this, &AnimalProgressPopupController::Close));
}

void AnimalProgressPopupController::OnDestroy() {
  if (_buttonClose)
    _buttonClose->OnClick().RemoveListener(
        Engyn::Action<>::Bind(this, &AnimalProgressPopupController::Close));
  UIViewController::OnDestroy();
}

// Takes the name as ready text, since the tile may be showing an unknown name instead of the real
// one.
void AnimalProgressPopupController::Init(const std::shared_ptr<AnimalDataModel>& animal,
                                         std::function<void()> onClose, const std::string& animalName) {
  _onClose = std::move(onClose);
  _animalDataModel = animal;
  Lanternfold::Dependency::Services::Inject(*this);
  if (_textAnimalName) _textAnimalName->SetText(animalName);
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  const int32_t earned = rescue ? static_cast<int32_t>(rescue->EarnedPieces.size()) : 0;
  // With no rescue data or no current milestone this falls back to 0, so the label can read "0/0";
  // with 3 pieces earned of 5 it reads "3/5".
  const int32_t required =
      rescue && rescue->CurrentAnimalMilestone ? rescue->CurrentAnimalMilestone->RequiredPiece : 0;
  // A milestone that asks for no piece puts the marker at the start.
  if (_rectProgress)
    _rectProgress->SetAnchoredPosition(
        {CollectionListRules::ProgressMarkerX(earned, required, _rectProgress->GetRect().width), 0.f});
  if (_textProgress) _textProgress->SetText(Lanternfold::Utils::Format("{0}/{1}", earned, required));
}

void AnimalProgressPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  // The pieces belong to the current rescue, so they are shown only if that is still the animal
  // passed to Init. Otherwise the error is logged and the generator isn't started.
  if (!rescue || !_animalDataModel || rescue->AnimalId != _animalDataModel->AnimalId) {
    Engyn::Debug::LogError(kDataError);
    return;
  }
  // Starts from a fresh value, so nothing from an earlier appearance remains; the earned pieces
  // are then copied from the rescue data.
  _lastSavingAnimal = LastSavingAnimalModel();
  _lastSavingAnimal.AnimalData = _animalDataModel;
  _lastSavingAnimal.EarnedPieces = rescue->EarnedPieces;
  _lastSavingAnimal.RequiredPieces =
      rescue->CurrentAnimalMilestone ? rescue->CurrentAnimalMilestone->RequiredPiece : 0;
  if (!_puzzlePieceGenerator) return;
  // The drop animation may end after the popup is gone, so the callback locks a weak reference
  // first.
  Engyn::WeakRef<AnimalProgressPopupController> self(Engyn::Ref<AnimalProgressPopupController>(this));
  _puzzlePieceGenerator->Init(
      _lastSavingAnimal, CanvasOrder(),
      [self] {
        if (auto popup = self.Lock()) popup->OnPieceDropComplete();
      },
      false, false, nullptr);
}

// Sets the drawing order relative to the popup's own canvas. If that is 10, the dim layer gets 11,
// the pieces are given 13 through ResetSortingOrder and 12 through SetSortingOrder, and the top
// layer gets 14. Keep these offsets in step when adding a layer.
void AnimalProgressPopupController::OnPieceDropComplete() {
  if (!_puzzlePieceGenerator) return;
  const int c = CanvasOrder();
  for (const auto& piece : _puzzlePieceGenerator->ListPieceControllers()) {
    if (_canvasDim) _canvasDim->SetSortingOrder(c + 1);
    // Empty entries in the list are skipped.
    if (!piece) continue;
    piece->ResetSortingOrder(c + 3);
    piece->SetSortingOrder(c + 2);
    if (_canvasTopLayer) _canvasTopLayer->SetSortingOrder(c + 4);
    piece->SetGlowActive(false);
  }
}

void AnimalProgressPopupController::Close() {
  SoundPlayer::Play("btn_close");
  // The opener is told before the base class closes the view; for a list tile this sets its
  // highlight again.
  if (_onClose) _onClose();
  UIViewController::Close();
}

void AnimalProgressPopupController::OnDisappearing() {
  UIViewController::OnDisappearing();
  // The generator is told as well, so it can react while the popup is on its way out.
  if (_puzzlePieceGenerator) _puzzlePieceGenerator->OnDisappearing();
}
