#pragma once
#include <string>

#include "game/collection/ui/PictureInfoPopupController.hpp"

// A rescued animal's name, points, picture and description.
class AnimalInfoPopupController : public PictureInfoPopupController {
  ENGYN_TYPE(AnimalInfoPopupController, (PictureInfoPopupController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textAnimalName", _textAnimalName);
    v("_textRescuePoint", _textRescuePoint);
  }

  // The texts as the tile shows them; the picture named by `bundleName`.
  void Init(const std::string& animalName, const std::string& rescuePoint, const std::string& description,
            const std::string& bundleName);

 private:
  Engyn::Ref<Engyn::TextLabel> _textAnimalName;
  Engyn::Ref<Engyn::TextLabel> _textRescuePoint;
};
