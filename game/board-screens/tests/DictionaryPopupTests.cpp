// The definitions popup on its shipped template, over the real service with a scripted HTTP
// client: both orders of appearing and finishing, the pages and their marks, failed words, the
// escapes of the definitions, and the query given back when the popup goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board-screens/DictionaryQueryManager.hpp"
#include "game/board-screens/DictionaryTracker.hpp"
#include "game/board-screens/OxfordGameDictionaryController.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/DictionaryViewController.hpp"
#include "game/board-screens/ui/WordDefinitionCellView.hpp"
#include "game/board-screens/ui/WordsDefinitionsScroll.hpp"
#include "game/shell/ui/PaginationPage.hpp"
#include "game/shell/ui/PaginationWidget.hpp"

namespace {

using namespace BoardScreensTest;
using Lanternfold::Network::FakeHttpClient;
using State = DictionaryViewController::FetchingState;

// The real dictionary, query manager and tracker under the popup, with the network, login and
// event tracking replaced by fakes. The manager lives as long as the test, so words cached by one
// popup are there for the next.
struct DictionaryPopup : Fixture {
  std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
  std::shared_ptr<Lanternfold::Login::EmptyLoginService> login =
      std::make_shared<Lanternfold::Login::EmptyLoginService>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> events =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<DictionaryTracker> tracker = std::make_shared<DictionaryTracker>();
  std::shared_ptr<OxfordGameDictionaryController> dictionary;
  std::shared_ptr<DictionaryQueryManager> manager;
  Ref<DictionaryViewController> popup;

  DictionaryPopup() : Fixture(false) {
    login->SetBaseUrl("https://api.example/");
    dictionary = std::make_shared<OxfordGameDictionaryController>(http, login, playerModel, languages);
    dictionary->SetDictionaryTracker(tracker);
    manager = std::make_shared<DictionaryQueryManager>(dictionary);
    // A copy of the earlier bindings, since the lambda below takes their place and has to call
    // them.
    auto base = extraBindings;
    extraBindings = [this, base](Lanternfold::Dependency::IBindingContainer& c) {
      base(c);
      c.Bind<DictionaryQueryManager>().ToInstance(manager);
      c.Bind<DictionaryTracker>().ToInstance(tracker);
      c.Bind<Lanternfold::ServerSync::IEventTracker>().ToInstance(events);
    };
    audio->Library()->sounds.push_back({"btn_main", {}, "ui", false});
    StartRoot();
    SetPlayer(ResourcePool{}, 1);
  }
  // Replaces any earlier script, so the latest call decides the answer. `AtOnce` replies while the
  // request is being sent, whereas `NextFrame` holds the reply until `http->Update()`.
  void Reply(std::string body, FakeHttpClient::Timing timing = FakeHttpClient::Timing::AtOnce,
             int status = 200) {
    http->ClearScripts();
    http->On("https://api.example/", status, std::move(body), {}, timing);
  }
  // Pushed and initialised as the board opens it.
  void Open(std::vector<std::string> words) {
    popup = Engyn::Instantiate(Engyn::Resources::Load<DictionaryViewController>("DictionaryPopup"));
    ASSERT_TRUE(popup);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
    popup->Init(std::move(words), DictionaryRequestSource::UI_LEVEL);
  }
  // Counts an object as shown if its parents are active too, and a null reference as hidden.
  static bool Shown(const Ref<Engyn::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  // The index of the first mark that is on. A mark not yet set either way counts as off, and -1
  // means that none is on.
  int ActivePage() const {
    const auto& pages = popup->Pagination()->Pages();
    for (size_t i = 0; i < pages.size(); ++i)
      if (pages[i]->Shown().value_or(false)) return static_cast<int>(i);
    return -1;
  }
  // Reads the cells now in view, not the whole list, so with several pages it normally gives the
  // current one.
  std::vector<std::string> ShownWords() const {
    std::vector<std::string> out;
    for (auto* holder : popup->Scroll()->VisibleHolders())
      if (holder->View()) out.push_back(holder->View()->WordLabel()->Text());
    return out;
  }
  void StepSeconds(float seconds) {
    // The end time is worked out once, when the lambda is made; computed inside the body it would
    // move along with the clock and never be reached.
    Seconds([&, end = Engyn::Time::time() + seconds] { return Engyn::Time::time() >= end; });
  }
};

// The list needs both the reply and the finished appearance, in either order. With the reply
// first, the state goes from FETCH_DONE to DONE; with the popup first, from FETCHING through
// APPEARED to DONE.
TEST_F(DictionaryPopup, DefinitionsShowOnceBothTheQueryAndTheAppearanceAreDone) {
  struct Case {
    bool replyFirst;
    std::vector<std::string> words;
  };
  // Other words each round, so nothing comes from the cache.
  const Case cases[] = {{true, {"CAT", "ACT"}}, {false, {"DOG", "GOD"}}};
  for (const auto& c : cases) {
    const bool replyFirst = c.replyFirst;
    SCOPED_TRACE(replyFirst ? "the reply inside Init" : "the reply after the popup appeared");
    Reply(R"({"CAT": "A small animal.", "ACT": "A deed.", "DOG": "A pet.", "GOD": "A deity."})",
          replyFirst ? FakeHttpClient::Timing::AtOnce : FakeHttpClient::Timing::NextFrame);
    const int appearSounds = Played("btn_main");
    Open(c.words);
    EXPECT_EQ(popup->FetchState(), replyFirst ? State::FETCH_DONE : State::FETCHING);
    // The fetching look, before the popup shows.
    EXPECT_TRUE(popup->LoadingContainer()->ActiveSelf());
    EXPECT_FALSE(popup->LeftArrow()->ActiveSelf());
    EXPECT_FALSE(popup->Scroll()->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Played("btn_main"), appearSounds + 1);
    if (!replyFirst) {
      EXPECT_EQ(popup->FetchState(), State::APPEARED);
      EXPECT_TRUE(Shown(popup->LoadingContainer()));
      // Delivers the held reply. The state is checked right after, so the move to DONE has to
      // happen inside this call and not a frame later.
      http->Update();
    }
    EXPECT_EQ(popup->FetchState(), State::DONE);
    host.StepFrames(2);
    EXPECT_FALSE(Shown(popup->LoadingContainer()));
    EXPECT_TRUE(Shown(popup->LeftArrow()));
    EXPECT_TRUE(Shown(popup->RightArrow()));
    EXPECT_EQ(popup->Pagination()->Pages().size(), 2u);
    EXPECT_EQ(ActivePage(), 0);
    EXPECT_EQ(ShownWords().front(), c.words.front());
    // Closed before the next round, whose popup takes its place.
    popup->OnClose();
    ASSERT_TRUE(Settle());
  }
}

TEST_F(DictionaryPopup, OneDefinitionHasNoArrowsAndNoPageMarks) {
  Reply(R"({"CAT": "A small animal."})");
  Open({"CAT"});
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  EXPECT_EQ(popup->FetchState(), State::DONE);
  EXPECT_FALSE(Shown(popup->LeftArrow()));
  EXPECT_FALSE(Shown(popup->RightArrow()));
  EXPECT_FALSE(Shown(Ref<Engyn::SceneObject>(&popup->Pagination()->GetSceneObject())));
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"CAT"}));
}

// Four arrow presses give four sounds, though two of them, on the first and the last page, turn
// nothing. The index stays within 0 to 2 for the three words.
TEST_F(DictionaryPopup, ArrowsTurnPagesWithinTheListAndASwipeMovesTheMarks) {
  Reply(R"({"CAT": "one", "ACT": "two", "TAC": "three"})");
  Open({"CAT", "ACT", "TAC"});
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  auto scroll = popup->Scroll();
  const int sounds = Played("btn_close");
  popup->PreviousPage();  // on the first page: nothing but the sound
  StepSeconds(0.3f);
  EXPECT_EQ(scroll->CurrentPageIndex(), 0);
  EXPECT_EQ(Played("btn_close"), sounds + 1);
  popup->NextPage();
  // 0.1 s is inside the 0.2 s scroll, so the index is still 0; the next 0.15 s brings the total to
  // 0.25 s and the index to 1.
  StepSeconds(0.1f);
  EXPECT_EQ(scroll->CurrentPageIndex(), 0) << "the page counts once its 0.2 s scroll ends";
  StepSeconds(0.15f);
  EXPECT_EQ(scroll->CurrentPageIndex(), 1);
  EXPECT_EQ(ActivePage(), 1);
  popup->NextPage();
  StepSeconds(0.3f);
  popup->NextPage();  // on the last page
  StepSeconds(0.3f);
  EXPECT_EQ(scroll->CurrentPageIndex(), 2);
  EXPECT_EQ(ActivePage(), 2);
  EXPECT_EQ(Played("btn_close"), sounds + 4);
  // A page reached by hand: the marks follow once one page fills the view.
  scroll->ScrollTo(0);
  host.StepFrames(2);
  EXPECT_EQ(scroll->CurrentPageIndex(), 0);
  EXPECT_EQ(ActivePage(), 0);
}

TEST_F(DictionaryPopup, FailedWordsAreDroppedAndAllFailedLeavesTheEmptyList) {
  Reply(R"({"CAT": "A small animal."})");
  // Run without a popup, just to fill the cache. Disposing of the query gives it back but leaves
  // its words cached.
  manager->StartQuery({"CAT"}, nullptr)->Dispose();  // CAT is cached now
  Reply("", FakeHttpClient::Timing::AtOnce, 500);
  // CAT comes from the cache and ZZZ has to be asked for, so the server error costs the list one
  // word and not both.
  Open({"CAT", "ZZZ"});
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  EXPECT_EQ(popup->Query()->FailedWords, (std::vector<std::string>{"ZZZ"}));
  EXPECT_EQ(ShownWords(), (std::vector<std::string>{"CAT"}));
  popup->OnClose();
  ASSERT_TRUE(Settle());

  // Nothing cached and nothing loaded still counts as finished: the state reaches DONE, and the
  // loading look gives way to the empty text instead of staying up.
  Open({"ZZZ"});
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  EXPECT_EQ(popup->FetchState(), State::DONE);
  EXPECT_FALSE(Shown(popup->LoadingContainer()));
  EXPECT_TRUE(ShownWords().empty());
  auto empty = popup->GetTransform().Find("Panel/Empty");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->GetSceneObject().ActiveInHierarchy()) << "the empty state's text";
}

TEST_F(DictionaryPopup, OpeningIsTrackedAndTheQueryGoesBackWhenThePopupGoes) {
  // The doubled backslash survives the JSON parse as a backslash and an n. Turning those two
  // characters into a line break is left to the cell, as the label check below shows.
  Reply(R"({"CAT": "A small animal.\\nKept as a pet."})");
  Open({"CAT"});
  ASSERT_TRUE(Settle());
  host.StepFrames(2);
  ASSERT_FALSE(events->Events.empty());
  EXPECT_EQ(events->Events.back().Name, "dictionary.open");
  EXPECT_EQ(events->Events.back().Data->Get("request_data")->AsDic()->GetValue("source")->ToString(),
            "ui_level");
  auto holders = popup->Scroll()->VisibleHolders();
  ASSERT_FALSE(holders.empty());
  EXPECT_EQ(holders[0]->View()->DefinitionLabel()->Text(), "A small animal.\nKept as a pet.");
  // Kept here so the query can still be looked at once the popup has gone.
  auto query = popup->Query();
  // Destroyed at once and not at the end of the frame, because the next line expects the query to
  // be disposed of already.
  Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
  EXPECT_TRUE(query->IsDisposed);
  EXPECT_EQ(manager->StartQuery({"CAT"}, nullptr).get(), query.get()) << "back from the pool";
}

TEST_F(DictionaryPopup, ADefinitionShowsItsEscapesDecodedAndMalformedOnesAsWritten) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {R"(line\nbreak)", "line\nbreak"},
      {R"(a\tb)", "a\tb"},
      {R"(caf\u00e9)", "caf\xC3\xA9"},
      {R"(\uD83D\uDE00!)", "\xF0\x9F\x98\x80!"},
      {R"(lone \uD83D here)", "lone \xEF\xBF\xBD here"},
      {R"(short \u12 end)", R"(short \u12 end)"},
      {R"(trailing \)", R"(trailing \)"},
      {R"(\x)", R"(\x)"},
      {"plain", "plain"},
  };
  // Never put on the stack: the template's own page cell is filled directly, with no query or
  // scroll involved.
  auto copy = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("DictionaryPopup"));
  auto page = copy->GetTransform().Find("Panel/Scroll/Viewport/Content/Page");
  ASSERT_TRUE(page);
  auto view = page->GetSceneObject().GetComponent<WordDefinitionCellView>();
  ASSERT_TRUE(view);
  for (const auto& c : cases) {
    view->UpdateView(DictionaryWordData("WORD", c.in));
    EXPECT_EQ(view->DefinitionLabel()->Text(), c.out) << c.in;
    EXPECT_EQ(view->WordLabel()->Text(), "WORD");
  }
}

}  // namespace
