#pragma once
#include <memory>

#include "framework/attributes/IAttrObjParser.hpp"
#include "game/model/ConfigPatch.hpp"

// The game-data document's "config_patches" list; a missing key gives an empty patch.
class ConfigPatchParser : public Engyn::Object,
                          public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigPatch>> {
 public:
  std::shared_ptr<ConfigPatch> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data) override;
};
