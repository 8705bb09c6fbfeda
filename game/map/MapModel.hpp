#pragma once
#include <memory>
#include <utility>

#include "framework/attributes/Attr.hpp"
#include "game/map/LevelProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The saga map: its configured rows and the provider of its cells' levels. The cells themselves
// come with the map screens.
class MapModel : public Engyn::Object {
 public:
  MapModel(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> data,
           std::shared_ptr<::LevelProvider> levelProvider)
      : _data(std::move(data)), _levelProvider(std::move(levelProvider)) {}
  // The map's rows as configured (an empty list when there is no map configuration).
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Data() const { return _data; }
  const std::shared_ptr<::LevelProvider>& LevelProvider() const { return _levelProvider; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _data;
  std::shared_ptr<::LevelProvider> _levelProvider;
};
