/*
 * Fills one card of the choose-region popup and passes its presses on. Init stores the region and
 * the two callbacks, writes the texts, starts the picture load, places the progress marker and
 * wires both buttons. Looking at a card reports its index through OnSelectRegion; choosing it
 * records the region in the player's rescue first and then reports the region's id through
 * ChooseRegion.
 */
#include "game/collection/ui/RegionContainerController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"

void RegionContainerController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionContainerController>& d) {
  using namespace Lanternfold::Dependency;
  // The services are optional: without an animal manager the progress reads 0/0, and without a
  // player model the choice is only reported, not recorded.
  d.Field(&RegionContainerController::_playerModel, OptionalDependency());
  d.Field(&RegionContainerController::_localizationManager, OptionalDependency());
  d.Field(&RegionContainerController::_animalManager, OptionalDependency());
  d.Field(&RegionContainerController::_deviceInfo, OptionalDependency());
  d.Field(&RegionContainerController::_trackingManager, OptionalDependency());
}

void RegionContainerController::Init(std::shared_ptr<RegionDataModel> region,
                                     std::function<void(const std::string&)> onChooseRegion,
                                     std::function<void(int)> regionSelect, int currentIndex) {
  // Without a region the card keeps whatever it showed before, its listeners included.
  if (!region) return;
  Lanternfold::Dependency::Services::Inject(*this);
  _currentIndex = currentIndex;
  _currentRegion = std::move(region);
  _onChooseRegion = std::move(onChooseRegion);
  _selectRegion = std::move(regionSelect);
  const RegionDataModel& data = *_currentRegion;

  if (_nameText)
    _nameText->SetText(Lanternfold::Locale::LocalizeTextKey(data.DisplayName).Localize(_localizationManager));
  if (_descriptionText)
    _descriptionText->SetText(
        Lanternfold::Locale::LocalizeTextKey(data.Description).Localize(_localizationManager));

  if (_backgroundImage) {
    // The load can outlast the card, so the failure callback locks a weak reference and does
    // nothing once the card is gone.
    Engyn::WeakRef<RegionContainerController> self(Engyn::Ref<RegionContainerController>(this));
    // No default picture here: the first failure is tracked (the loader refuses unsafe names too).
    TextureLoadManager::LoadTexture(data.BackgroundBundle, _backgroundImage, ShowSpinner::TRUE, 0.5f, {},
                                    [self] {
                                      if (auto card = self.Lock()) card->TrackFailedBackground();
                                    });
  }

  const SavingAnimalModel* rescue =
      _playerModel ? PlayerCollectionSection::Of(*_playerModel).SavingAnimal().get() : nullptr;
  // Rescued animals are counted against the player's current rescue, which is null when there is
  // no player model or no rescue yet.
  const size_t rescued =
      _animalManager ? _animalManager->GetRescuedAnimalsInRegion(data.RegionId, rescue).size() : 0;
  const size_t total = _animalManager ? _animalManager->GetAllAnimalsInRegion(data.RegionId).size() : 0;
  if (_progressText) _progressText->SetText(std::to_string(rescued) + "/" + std::to_string(total));
  if (_rectProgress) {
    // A region without animals keeps the marker at the start.
    const float share = total > 0 ? static_cast<float>(rescued) / static_cast<float>(total) : 0.f;
    // The marker is shifted by a share of its own width: 3 of 8 animals and a width of 400 give
    // 0.375 * 400, so x is 150.
    _rectProgress->SetAnchoredPosition({share * _rectProgress->GetRect().width, 0.f});
  }

  Engyn::WeakRef<RegionContainerController> self(Engyn::Ref<RegionContainerController>(this));
  if (_chooseButton) {
    // Init may run again on the same card. Without clearing first, one press would call
    // ChooseRegion once for each Init.
    _chooseButton->OnClick().RemoveAllListeners();
    _chooseButton->OnClick().AddListener([self] {
      if (auto card = self.Lock()) card->ChooseRegion();
    });
  }
  if (_btnRegionSelection) {
    _btnRegionSelection->OnClick().RemoveAllListeners();
    _btnRegionSelection->OnClick().AddListener([self] {
      if (auto card = self.Lock()) card->OnSelectRegion();
    });
  }
}

// Reports the card's position, not its region, and leaves the player's data alone.
void RegionContainerController::OnSelectRegion() {
  SoundPlayer::Play("btn_close");
  if (_selectRegion) _selectRegion(_currentIndex);
}

// The rescue is updated before the callback, so whatever the callback opens already finds the new
// region chosen.
void RegionContainerController::ChooseRegion() {
  SoundPlayer::Play("btn_close");
  if (!_currentRegion) return;
  if (_playerModel) {
    // A save from before the rescue road holds no rescue: without one the choice would hold
    // nothing, and the title would offer it again and again.
    PlayerCollectionSection& collection = PlayerCollectionSection::Of(*_playerModel);
    if (!collection.SavingAnimal())
      collection.SetSavingAnimal(
          std::make_shared<SavingAnimalModel>(collection.GetRegionManager(), collection.GetAnimalManager()));
    // Read again from the collection, because the model may have been created just above.
    if (SavingAnimalModel* rescue = collection.SavingAnimal().get())
      rescue->ChooseRegion(_currentRegion->RegionId);
  }
  if (_onChooseRegion) _onChooseRegion(_currentRegion->RegionId);
}

void RegionContainerController::TrackFailedBackground() {
  // Without device information an empty string is sent, so the failure is still reported.
  if (_trackingManager && _currentRegion)
    _trackingManager->Screens.TrackFailImageDownload(kErrorId, _deviceInfo ? _deviceInfo->String() : "",
                                                     _currentRegion->BackgroundBundle);
}

void RegionContainerController::OnDestroy() {
  // Clears all listeners, not only those Init added, so nothing else should count on its own
  // listener outliving the card.
  if (_chooseButton) _chooseButton->OnClick().RemoveAllListeners();
  if (_btnRegionSelection) _btnRegionSelection->OnClick().RemoveAllListeners();
}
