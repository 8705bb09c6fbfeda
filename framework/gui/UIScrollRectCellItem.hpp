#pragma once
#include <cstdint>
#include <memory>

#include "framework/gui/UIViewController.hpp"

namespace Lanternfold::GUIControl {

// The component on a cell template of a recycling scroll list: shows one entry.
template <class TCellData>
class UIScrollRectCellItem : public UIViewController {
  ENGYN_TYPE(UIScrollRectCellItem, (UIViewController))
 public:
  // The identity of the entry shown; 0 before any.
  int32_t UID() const { return _data ? _data->UID : 0; }

  // Stores the entry and shows it; a missing entry is ignored.
  void UpdateData(const std::shared_ptr<TCellData>& data) {
    if (!data) return;
    _data = data;
    ShowData();
  }

  // Fills the cell's UI from _data.
  virtual void ShowData() = 0;

  const std::shared_ptr<TCellData>& Data() const { return _data; }

 protected:
  std::shared_ptr<TCellData> _data;
};

}  // namespace Lanternfold::GUIControl
