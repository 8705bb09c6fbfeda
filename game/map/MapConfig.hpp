#pragma once
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The saga map's configuration: the tab `tab` of the table `table` (the map's rows). The map itself
// reads its cells from it.
class MapConfig : public Engyn::Object {
 public:
  MapConfig(const Lanternfold::Attributes::AttrDic& configuration, std::string_view table,
            std::string_view tab);

  // The tab as configured (an empty list when missing).
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& Data() const { return _data; }

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _data;
};
