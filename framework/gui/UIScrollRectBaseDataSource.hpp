#pragma once
#include <memory>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::GUIControl {

// Where a recycling scroll list gets its entries.
template <class TCellData>
class UIScrollRectBaseDataSource : public Engyn::Behaviour {
  ENGYN_TYPE(UIScrollRectBaseDataSource, (Engyn::Behaviour))
 public:
  std::vector<std::shared_ptr<TCellData>> Data;

  // Produces or fetches the entries; the list waits for it to end. None: they are ready.
  virtual Engyn::Routine Load() { return {}; }
  // For sources that make entries themselves; the list never calls it.
  virtual std::shared_ptr<TCellData> CreateCellData() = 0;
};

}  // namespace Lanternfold::GUIControl
