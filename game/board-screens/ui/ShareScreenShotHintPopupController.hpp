#pragma once
#include <string>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class IBoardTrackingInfoHelper;
namespace Engyn {
class Image;
}

// Shows the board's last screenshot for sharing. The sharing itself waits for the share
// service; for now the popup shows the picture and closes.
class ShareScreenShotHintPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ShareScreenShotHintPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_screenShot", _screenShot);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClose", &ShareScreenShotHintPopupController::OnClose);
  }

  void SetUp(IBoardTrackingInfoHelper* boardHelper) { _boardHelper = boardHelper; }
  void OnClose();

  IBoardTrackingInfoHelper* BoardHelper() const { return _boardHelper; }
  const std::string& ImagePath() const { return _imagePath; }

 private:
  Engyn::Ref<Engyn::Image> _screenShot;
  std::string _imagePath;
  IBoardTrackingInfoHelper* _boardHelper = nullptr;
};
