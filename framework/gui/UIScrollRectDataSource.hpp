#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "framework/gui/UIScrollRectBaseDataSource.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

// A data source over a list that is ready: nothing to load, nothing to make.
template <class TCellData>
class UIScrollRectDataSource : public UIScrollRectBaseDataSource<TCellData> {
  ENGYN_TYPE(UIScrollRectDataSource, (UIScrollRectBaseDataSource<TCellData>))
 public:
  // Components are made by their object, so the ready list is handed over here.
  static Engyn::Ref<UIScrollRectDataSource> Create(Engyn::SceneObject& object,
                                                   std::vector<std::shared_ptr<TCellData>> data) {
    Engyn::Ref<UIScrollRectDataSource> source = object.AddComponent<UIScrollRectDataSource>();
    source->Data = std::move(data);
    return source;
  }

  Engyn::Routine Load() override { return {}; }
  std::shared_ptr<TCellData> CreateCellData() override { return nullptr; }
};

}  // namespace Lanternfold::GUIControl
