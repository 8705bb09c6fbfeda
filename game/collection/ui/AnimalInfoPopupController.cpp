/*
 * Fills the labels that are present with texts the caller has already localized, then passes the
 * bundle name on to ShowPicture for the image.
 */
#include "game/collection/ui/AnimalInfoPopupController.hpp"

void AnimalInfoPopupController::Init(const std::string& animalName, const std::string& rescuePoint,
                                     const std::string& description, const std::string& bundleName) {
  if (_textAnimalName) _textAnimalName->SetText(animalName);
  if (_textRescuePoint) _textRescuePoint->SetText(rescuePoint);
  if (_textDescription) _textDescription->SetText(description);
  ShowPicture(bundleName);
}
