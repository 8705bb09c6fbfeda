#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Object.hpp"

// One row of "animals": an animal of the rescue collection, whose picture is a jigsaw.
class AnimalDataModel : public Engyn::Object {
 public:
  static constexpr const char* DEFAULT_COLOR = "#D4C3A3";

  AnimalDataModel() = default;
  explicit AnimalDataModel(const Lanternfold::Attributes::AttrDic& data);

  std::string AnimalId;
  std::string RegionId;
  // Localisation keys.
  std::string DisplayName;
  std::string Description;
  // The picture is the bundle of this name + "_png", its thumbnail this name + "_thumbnail_png".
  std::string PictureBundle;
  // The rescue points the animal is worth.
  int64_t Score = 0;
  // Kept with the animal; no rule of the collection reads it.
  int32_t LevelRequired = 0;
  int32_t SortOrder = 0;
  // Its chance of being the next animal; above 9999 it is the certain one.
  int32_t Weight = 0;

  const Engyn::Color& Color() const { return _color; }
  void SetColor(const Engyn::Color& color) { _color = color; }

 private:
  Engyn::Color _color = Engyn::Color::gray();
};
