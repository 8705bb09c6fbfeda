/*
 * Declares a card that shows a region and lets the player look at it or choose it. The template
 * fills the views through Fields, and Init supplies the region, its position and one callback for
 * each of the two presses. The card keeps the region by shared pointer, so it stays valid for a
 * press that comes much later.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class AnimalManager;
class PlayerModel;
class RegionDataModel;
class TrackingManager;
namespace Lanternfold::Hardware {
class IDeviceInfo;
}
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One region offered by the choose-region popup: its picture, name, description and rescued
// animals, a press to look at it and a button to choose it.
class RegionContainerController : public Engyn::Behaviour {
  ENGYN_TYPE(RegionContainerController, (Engyn::Behaviour))
 public:
  // Names this popup as the place of the failure when a background image cannot be loaded.
  static constexpr const char* kErrorId = "choose_region_popup";

  // The strings must match the names in the template, or the view stays empty and the card skips
  // it.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_btnRegionSelection", _btnRegionSelection);
    v("_chooseButton", _chooseButton);
    v("_nameText", _nameText);
    v("_descriptionText", _descriptionText);
    v("_progressText", _progressText);
    v("_rectProgress", _rectProgress);
  }
  template <class M>
  static void Methods(M& m) {
    // Registered under these names so that a template can call both handlers by string.
    m("OnSelectRegion", &RegionContainerController::OnSelectRegion);
    m("ChooseRegion", &RegionContainerController::ChooseRegion);
  }

  // A null region makes the whole call do nothing. onChooseRegion receives the region's id and
  // regionSelect receives currentIndex; either may be empty.
  void Init(std::shared_ptr<RegionDataModel> region, std::function<void(const std::string&)> onChooseRegion,
            std::function<void(int)> regionSelect, int currentIndex);
  void OnSelectRegion();
  void ChooseRegion();

  // Null until Init has been given a region.
  const std::shared_ptr<RegionDataModel>& CurrentRegion() const { return _currentRegion; }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RegionContainerController>& d);

 protected:
  void OnDestroy() override;

 private:
  void TrackFailedBackground();

  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<Engyn::Button> _btnRegionSelection;
  Engyn::Ref<Engyn::Button> _chooseButton;
  Engyn::Ref<Engyn::TextLabel> _nameText;
  Engyn::Ref<Engyn::TextLabel> _descriptionText;
  Engyn::Ref<Engyn::TextLabel> _progressText;
  // Moved sideways by rescued / total of its own width, from 0 for no animals to the full width
  // for all.
  Engyn::Ref<Engyn::RectTransform> _rectProgress;

  std::shared_ptr<RegionDataModel> _currentRegion;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::function<void(const std::string&)> _onChooseRegion;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Hardware::IDeviceInfo> _deviceInfo;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::shared_ptr<AnimalManager> _animalManager;
  // Handed back unchanged through _selectRegion, so it means whatever the caller of Init meant by
  // it.
  int _currentIndex = 0;
  std::function<void(int)> _selectRegion;
};
