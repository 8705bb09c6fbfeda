/*
 * Picks one of two stored values per material, depending on whether the current language is
 * listed, and writes it to the named float property. The constructor and each later language load
 * both go through Apply.
 */
#include "game/model/AdaptiveFontMaterialManager.hpp"

#include <algorithm>

#include "framework/locale/ILocalizationManager.hpp"

AdaptiveFontMaterialManager::AdaptiveFontMaterialManager(
    std::vector<std::string> languagesToAdaptFor, std::vector<Adaptation> adaptations,
    std::string propertyToAdapt,
    std::shared_ptr<Lanternfold::Locale::ILocalizationManager> localizationManager)
    : _languagesToAdaptFor(std::move(languagesToAdaptFor)),
      _adaptations(std::move(adaptations)),
      _propertyToAdapt(std::move(propertyToAdapt)),
      _localizationManager(std::move(localizationManager)) {
  if (_localizationManager)
    _loaded = _localizationManager->Loaded().Subscribe(
        Engyn::Action<>::Bind(this, &AdaptiveFontMaterialManager::Apply));
  // Covers a language that was loaded before the subscription existed.
  Apply();
}

AdaptiveFontMaterialManager::~AdaptiveFontMaterialManager() = default;

void AdaptiveFontMaterialManager::Apply() {
  const std::string current = _localizationManager ? _localizationManager->CurrentLanguage() : std::string();
  // Names must match exactly: with "ja" listed, "ja-JP" gets the unadapted value.
  const bool adapt = std::find(_languagesToAdaptFor.begin(), _languagesToAdaptFor.end(), current) !=
                     _languagesToAdaptFor.end();
  for (const auto& a : _adaptations)
    if (a.Material) a.Material->SetFloat(_propertyToAdapt, adapt ? a.AdaptedValue : a.UnadaptedValue);
}
