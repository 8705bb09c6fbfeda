/*
 * Ties the lose popup to its template and its services. The visitor templates name the label and
 * the two button handlers; Init supplies the board and the reason text, and the handlers rely on
 * that board afterwards.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Locale {
class LocalizedTextMesh;
}

// The failed level: the mode's reason, a replay and an exit.
class LosePopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(LosePopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<LosePopupController>& d);
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_loseDescriptionLabel", _loseDescriptionLabel);
  }
  template <class M>
  static void Methods(M& m) {
    // The strings are the names the visitor gets; they do not follow a rename of the C++ method.
    m("Replay", &LosePopupController::Replay);
    m("Exit", &LosePopupController::Exit);
  }

  void Init(BaseBoardController* baseBoardController, const std::string& loseTid);
  void Replay();
  void Exit();

  BaseBoardController* Board() const { return _baseBoardController; }

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _loseDescriptionLabel;
  Guarded<::BaseBoardController> _baseBoardController;
  // Weak, so the popup does not keep the stack alive and has to lock it for each use.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
