/*
 * Declares the definitions popup: its view parts, the button handlers registered by name and the
 * state that joins the appearing popup with the finished query. A caller passes the words to Init;
 * OnAppeared and OnQueryFinished do the rest.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/board-screens/DictionaryRequestSource.hpp"
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The shared pointers below need no more than these declarations; the full types are included
// where the methods are defined.
class DictionaryQuery;
class DictionaryQueryManager;
class DictionaryTracker;

// The popup of the definitions of the words found, one per page. The definitions show once the
// popup has appeared and the query has finished, in whichever order these come.
class DictionaryViewController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DictionaryViewController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<DictionaryViewController>& d);
  // FETCHING means neither event has come, APPEARED that the popup waits for the query, FETCH_DONE
  // that the result waits for the popup, and DONE that the definitions are shown. A run passes
  // through APPEARED or FETCH_DONE, not both.
  enum class FetchingState : int32_t { FETCHING = 0, APPEARED = 1, FETCH_DONE = 2, DONE = 3 };
  static constexpr const char* kAppearSound = "btn_main";
  static constexpr const char* kButtonSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_scroll", _scroll);
    v("_loadingContainer", _loadingContainer);
    v("_leftArrow", _leftArrow);
    v("_rightArrow", _rightArrow);
    v("_pagination", _pagination);
  }
  template <class M>
  static void Methods(M& m) {
    // Handlers are registered under these strings; renaming a method does not change the name it
    // is bound by.
    m("OnClose", &DictionaryViewController::OnClose);
    m("NextPage", &DictionaryViewController::NextPage);
    m("PreviousPage", &DictionaryViewController::PreviousPage);
  }

  void Init(std::vector<std::string> wordsList, DictionaryRequestSource source);
  void OnClose();
  void NextPage();
  void PreviousPage();
  // Called by the query's callback, or by Init itself when there is no query manager.
  void OnQueryFinished();

  const std::vector<std::string>& Words() const { return _words; }
  DictionaryRequestSource Source() const { return _source; }
  FetchingState FetchState() const { return _fetchingState; }
  const std::shared_ptr<DictionaryQuery>& Query() const { return _query; }
  const Engyn::Ref<WordsDefinitionsScroll>& Scroll() const { return _scroll; }
  const Engyn::Ref<PaginationWidget>& Pagination() const { return _pagination; }
  const Engyn::Ref<Engyn::SceneObject>& LoadingContainer() const { return _loadingContainer; }
  const Engyn::Ref<Engyn::SceneObject>& LeftArrow() const { return _leftArrow; }
  const Engyn::Ref<Engyn::SceneObject>& RightArrow() const { return _rightArrow; }

 protected:
  void OnAppeared() override;
  void OnDestroy() override;

 private:
  // Reached from whichever of OnAppeared and OnQueryFinished comes second.
  void ShowDefinitions();
  void DisposeQuery();

  Engyn::Ref<WordsDefinitionsScroll> _scroll;
  Engyn::Ref<Engyn::SceneObject> _loadingContainer;
  Engyn::Ref<Engyn::SceneObject> _leftArrow;
  Engyn::Ref<Engyn::SceneObject> _rightArrow;
  Engyn::Ref<PaginationWidget> _pagination;
  // Held until the next Init or OnDestroy disposes of it; null when no manager was injected.
  std::shared_ptr<DictionaryQuery> _query;
  FetchingState _fetchingState = FetchingState::FETCHING;
  std::vector<std::string> _words;
  DictionaryRequestSource _source = DictionaryRequestSource::TILE;
  // Null until Init injects it, and possibly afterwards too, as the dependency is optional.
  std::shared_ptr<DictionaryQueryManager> _queries;
  std::shared_ptr<DictionaryTracker> _tracker;
};
