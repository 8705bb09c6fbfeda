/*
 * Declares the inbox popup, which leaves the messages to its list and tells whoever opened it when
 * it has gone.
 */
#pragma once
#include <functional>

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class InboxScrollList;

// The inbox: a list of the player's messages, newest first.
class InboxPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(InboxPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "InboxPopup";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_list", _list);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &InboxPopupController::Close);
  }

  static Engyn::Ref<InboxPopupController> LoadPrefab();
  // Holds a single callback, so a second call replaces the first. It runs from OnDisappeared, not
  // from Close.
  void SetUp(std::function<void()> onClose) { _onClose = std::move(onClose); }
  void Close() override;
  const Engyn::Ref<InboxScrollList>& List() const { return _list; }

 protected:
  void OnDisappeared() override;

 private:
  std::function<void()> _onClose;
  Engyn::Ref<InboxScrollList> _list;
};
