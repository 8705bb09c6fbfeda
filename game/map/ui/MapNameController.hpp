#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class MapCellData;
namespace Engyn {
class TextLabel;
}

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// The name label of a map world: "unknown_world" while locked, else its place and country,
// written again when a language has loaded.
class MapNameController : public Engyn::Behaviour {
  ENGYN_TYPE(MapNameController, (Engyn::Behaviour))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<MapNameController>& d);
  static constexpr const char* kUnknownWorldKey = "unknown_world";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_cityName", _cityName);
  }

  void Init(const Engyn::Ref<Engyn::TextLabel>& cityName);
  void SetWorldName(std::shared_ptr<MapCellData> cellData, bool isUnlocked);
  const Engyn::Ref<Engyn::TextLabel>& CityName() const { return _cityName; }

 protected:
  void OnDestroy() override;

 private:
  void Write();

  Engyn::Ref<Engyn::TextLabel> _cityName;
  std::shared_ptr<MapCellData> _cellData;
  bool _isUnlocked = false;
  Engyn::Subscription _languageLoaded;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
};
