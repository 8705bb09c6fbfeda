#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class IPiggyBankModel;

// The popup that explains the piggy bank: before the bank's popup the first time it is opened,
// and on demand from the bank's info button.
class PiggyBankPopupTutorialController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(PiggyBankPopupTutorialController, (Lanternfold::GUIControl::UIViewController))
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PiggyBankPopupTutorialController>& d);

  static constexpr const char* HistoryId = "id_piggy_bank_tutorial_popup";
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialPiggyBankVariant";

  // Tutorial: the first showing, the bank's popup follows. MainPopup: opened from the bank's popup.
  enum class OpenSource : int32_t { Tutorial = 0, MainPopup = 1 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_getPiggyDescription", _getPiggyDescription);
    v("_content3Icon", _content3Icon);
    v("_freePiggyContent3Icon", _freePiggyContent3Icon);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &PiggyBankPopupTutorialController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<PiggyBankPopupTutorialController> LoadPrefab();

  void Init(OpenSource openSource) { _openSource = openSource; }
  OpenSource GetOpenSource() const { return _openSource; }
  // Plays "btn_close", then closes.
  void Close() override;

  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& GetPiggyDescription() const {
    return _getPiggyDescription;
  }
  const Engyn::Ref<Engyn::Image>& Content3Icon() const { return _content3Icon; }

  // Handed on to the bank's popup that follows a first showing.
  Engyn::Event<> OnMainPopupClosed;

 protected:
  void OnLoad() override;
  void OnDisappeared() override;

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _getPiggyDescription;
  Engyn::Ref<Engyn::Image> _content3Icon;
  Engyn::Ref<Engyn::Sprite> _freePiggyContent3Icon;
  OpenSource _openSource = OpenSource::Tutorial;
  std::shared_ptr<IPiggyBankModel> _piggyBankModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  // The bank's popup follows once, however often this one disappears.
  bool _mainPopupOpened = false;
};
