#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::Locale {
class ILocalizationManager;
}

// Changes one float property of chosen text materials while the interface language is one of a
// configured set, and sets it back for every other language.
class AdaptiveFontMaterialManager : public Engyn::Object {
 public:
  struct Adaptation {
    Engyn::Ref<Engyn::Material> Material;
    float UnadaptedValue = 0.f;
    float AdaptedValue = 0.f;

    template <class V>
    void Fields(V& v) {
      v("Material", Material);
      v("UnadaptedValue", UnadaptedValue);
      v("AdaptedValue", AdaptedValue);
    }
  };

  // Applies the values at once and again on every load of a language.
  AdaptiveFontMaterialManager(std::vector<std::string> languagesToAdaptFor,
                              std::vector<Adaptation> adaptations, std::string propertyToAdapt,
                              std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localizationManager);
  ~AdaptiveFontMaterialManager() override;

  void Apply();

 private:
  std::vector<std::string> _languagesToAdaptFor;
  std::vector<Adaptation> _adaptations;
  std::string _propertyToAdapt;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  Engyn::Subscription _loaded;
};
