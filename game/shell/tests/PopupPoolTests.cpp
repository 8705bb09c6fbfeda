// The popup queue: its order of priorities, its update steps, its waits on real popups, and the
// timed offer's entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/PopupPool.hpp"
#include "game/shell/ui/TimedOfferPopupInserter.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/FakeOfferPopupUIHandler.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"

namespace {

using Engyn::Ref;
using Lanternfold::GUIControl::UIViewController;
using State = PopupInserter::InternalState;
using ViewState = UIViewController::ViewState;

// An entry whose tests are set by hand; it records its starts in a shared journal.
class FakeInserter : public PopupInserter {
 public:
  // The journal is a raw pointer which the entry doesn't own, so it has to outlive every start. A
  // null journal simply turns the recording off.
  FakeInserter(std::string name, std::vector<std::string>* journal)
      : _name(std::move(name)), _journal(journal) {}
  // With all three left false the entry can be started at once. The pool reads them through the
  // hooks below, so a test can change them between two updates.
  bool done = false, notReady = false, processing = false;
  // By default it opens nothing and is done at once.
  std::function<Ref<UIViewController>()> open;

 protected:
  // The name goes into the journal before anything opens, so the journal keeps the order of the
  // starts and not of the closings. With `open` set, `done` stays untouched and the test must set
  // it itself.
  Ref<UIViewController> StartImpl() override {
    if (_journal) _journal->push_back(_name);
    if (open) return open();
    done = true;
    // An empty handle means that no popup has to be waited for, so `done` alone ends the entry.
    return {};
  }
  bool IsProcessing() override { return processing; }
  bool IsDone() override { return done; }
  bool IsNotReady() override { return notReady; }

 private:
  std::string _name;
  std::vector<std::string>* _journal;
};

struct PopupPoolTest : ScreenTest::ScreenFixture {
  PopupPoolTest() {
    // Counts how often the pool says it has nothing left to show, so that tests can check the
    // number of calls and not just that one came.
    pool.OnNoMorePopups += [this] { ++idle; };
  }

  Ref<StorePopupController> Template(const std::string& name) {
    auto object = Engyn::SceneObject::Create(name);
    // The template is switched off so that only the copies made from it take part in the scene.
    object->SetActive(false);
    object->AddComponent<Engyn::RectTransform>();
    auto view = object->AddComponent<StorePopupController>();
    view->IsFullScreen = false;  // fades in and out over 0.2 s
    return view;
  }
  std::shared_ptr<FakeInserter> Add(const std::string& name, int priority) {
    // Each entry writes to the fixture's one journal, which makes the starts of different entries
    // comparable.
    auto inserter = std::make_shared<FakeInserter>(name, &started);
    pool.Add(inserter, priority);
    return inserter;
  }
  // Steps a frame and the pool, as an owner's update does.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The host steps first, so the pool judges the popups by the state they reached in this very
      // frame.
      host.Step();
      pool.Update();
    }
  }

  PopupPool pool;
  std::vector<std::string> started;
  int idle = 0;
};

TEST_F(PopupPoolTest, EntriesStartByDescendingPriority) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> added;
    std::vector<std::string> order;
  };
  // Where equal priorities end up depends on what lies below them. In the second case 0 is the
  // lowest and the zeros keep their order; in the last one -1 is already queued beneath them and
  // the same four come out reversed.
  const std::vector<Case> cases = {
      {"mixed",
       {{"4", 4}, {"1", 1}, {"5", 5}, {"6", 6}, {"7", 7}, {"3", 3}, {"2", 2}, {"0", 0}},
       {"7", "6", "5", "4", "3", "2", "1", "0"}},
      {"equal lowest in the order added",
       {{"0a", 0}, {"0b", 0}, {"0c", 0}, {"15", 15}, {"0d", 0}},
       {"15", "0a", "0b", "0c", "0d"}},
      {"equal to the first goes in front", {{"5a", 5}, {"1", 1}, {"5b", 5}}, {"5b", "5a", "1"}},
      // The saga map's entries: equal middle priorities come out newest first, as the search
      // meets them.
      {"saga map",
       {{"10", 10}, {"15", 15}, {"-1", -1}, {"0a", 0}, {"0b", 0}, {"0c", 0}, {"0d", 0}},
       {"15", "10", "0d", "0c", "0b", "0a", "-1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Pool and journal are shared by the cases, so both are emptied or one case's entries would
    // show up in the next.
    pool.Clear();
    started.clear();
    for (const auto& [name, priority] : c.added) Add(name, priority);
    // One update for each entry and one more: an entry becomes done only through its own start, so
    // the last one needs a further update in which to be dropped.
    for (size_t i = 0; i < c.added.size() + 1; ++i) pool.Update();
    EXPECT_EQ(started, c.order);
    EXPECT_TRUE(pool.Entries().empty());
  }
}

TEST_F(PopupPoolTest, UpdateStepsBlockDropAndGoIdle) {
  auto a = Add("a", 3), b = Add("b", 2), c = Add("c", 1), waiting = Add("waiting", 0);
  // These three are done before they were ever started, so the pool has to drop them without
  // calling StartImpl; the journal stays empty to prove it.
  a->done = b->done = c->done = true;
  waiting->notReady = true;

  bool blocked = true;
  // The condition holds a reference to a local, so the pool must not be updated after this test's
  // body ends.
  pool.BlockCondition = [&] { return blocked; };
  for (int i = 0; i < 3; ++i) pool.Update();
  EXPECT_EQ(pool.Entries().size(), 4u) << "blocked: nothing removed";
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(idle, 0);

  blocked = false;
  pool.Update();
  ASSERT_EQ(pool.Entries().size(), 1u) << "every DONE entry in one update";
  EXPECT_EQ(idle, 1);
  pool.Update();
  pool.Update();
  EXPECT_EQ(idle, 3) << "raised on every update while only NOT_READY entries remain";
  EXPECT_EQ(waiting->State(), State::NOT_READY);

  // Swapping one flag for the other takes the entry from waiting to busy. Both keep it from
  // starting, but only the busy one also silences the idle event.
  waiting->notReady = false;
  waiting->processing = true;
  pool.Update();
  EXPECT_EQ(idle, 3) << "a PROCESSING entry holds the queue";
  EXPECT_TRUE(started.empty());

  // Now all three flags are false, and the same entry that was passed over before starts in the
  // next update.
  waiting->processing = false;
  pool.Update();
  EXPECT_EQ(started, std::vector<std::string>{"waiting"});
}

// The owner calls Update every frame: idle, it costs no allocation.
TEST_F(PopupPoolTest, IdleUpdatesAllocateNothing) {
  std::vector<std::shared_ptr<FakeInserter>> entries;
  for (int i = 0; i < 16; ++i) {
    // Four priorities, 0 to 3, with four entries each; none can start, so each update has to look
    // through the whole queue.
    entries.push_back(Add("idle", i % 4));
    entries.back()->notReady = true;
  }
  // A condition is set so that the cost of calling it is measured as well.
  pool.BlockCondition = [] { return false; };
  // One update runs before the count is taken, so anything set up on first use stays out of the
  // measure. It also raises the idle event, hence 101 below and not 100.
  pool.Update();
  const auto before = Engyn::Testing::AllocationCount();
  for (int i = 0; i < 100; ++i) pool.Update();
  EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  EXPECT_EQ(idle, 101);
}

// A popup still disappearing holds the queue; the next one starts on the first update after it
// is hidden.
TEST_F(PopupPoolTest, ADisappearingPopupStillBlocks) {
  auto tpl = Template("Popup");
  Ref<StorePopupController> first;
  auto a = Add("a", 2);
  a->open = [&] {
    first = UIStackControllerExtension::InstantiateAndPushView(*stack, tpl, {}, false);
    return Ref<UIViewController>(first);
  };
  Add("b", 1);
  Frame();
  ASSERT_TRUE(first);
  EXPECT_EQ(a->State(), State::PROCESSING);
  Frame(30);
  EXPECT_EQ(first->State(), ViewState::Shown);
  // The entry calls itself done while its popup is still on screen. The popup outweighs the flag,
  // so the state must not change yet.
  a->done = true;
  EXPECT_EQ(a->State(), State::PROCESSING) << "shown";

  first->Close();
  Frame();
  EXPECT_EQ(first->State(), ViewState::Disappearing);
  int frames = 0;
  // Bounded at 60 frames, so a popup stuck in its fade fails the test and doesn't hang it.
  while (frames < 60) {
    ++frames;
    Frame();
    // The stack destroys a top that hid by itself: the handle still reads its state.
    if (first.Get()->State() != ViewState::Disappearing) break;
    EXPECT_EQ(started.size(), 1u) << "started while disappearing";
  }
  EXPECT_NE(first.Get()->State(), ViewState::Shown);
  // Both names are there right after the loop: the frame in which the popup left Disappearing also
  // updated the pool, and that update started "b".
  EXPECT_EQ(started, (std::vector<std::string>{"a", "b"}));
  // Without a real wait the check inside the loop would hardly run, and the test would pass
  // without showing anything.
  EXPECT_GT(frames, 5) << "the fade takes 0.2 s";
}

TEST_F(PopupPoolTest, TheTimedOfferWaitsForItsHandlerAndEndsWithItsPopup) {
  // The least handler: no offer runs, so it never displays.
  auto least = Engyn::SceneObject::Create("Handler")->AddComponent<OfferPopupUIHandler>();
  // This shared pointer points at the component but shares ownership with the scene handle's
  // owner, so the inserter gets a plain shared_ptr without a second owner that would delete the
  // component.
  TimedOfferPopupInserter idleOffer(std::shared_ptr<OfferPopupUIHandler>(least.Owner(), least.Get()));
  EXPECT_EQ(idleOffer.State(), State::NOT_READY);
  EXPECT_FALSE(least->DisplayPopup(OfferPopupUIHandler::ShopOpeningSource::TIMED_OFFER_POPUP));
  TimedOfferPopupInserter unbound;
  EXPECT_EQ(unbound.State(), State::NOT_READY) << "no handler bound";

  auto fake = Engyn::SceneObject::Create("FakeHandler")->AddComponent<FakeOfferPopupUIHandler>();
  fake->Stack = stack;
  fake->PopupTemplate = Template("Offer");
  auto offer = std::make_shared<TimedOfferPopupInserter>(
      std::shared_ptr<OfferPopupUIHandler>(fake.Owner(), fake.Get()));
  pool.Add(offer, 0);
  Frame(3);
  EXPECT_EQ(fake->Displays, 0);
  EXPECT_EQ(offer->State(), State::NOT_READY);

  // Nothing is added to the pool again: the waiting entry is asked anew in each update and starts
  // once its handler can display.
  fake->CanDisplay = true;
  Frame();
  ASSERT_EQ(fake->Displays, 1);
  Ref<StorePopupController> popup;
  ASSERT_TRUE(UIStackControllerExtension::TryGetStackedController(*stack, popup));
  // The source is optional, so it is checked before the next line reads through it.
  ASSERT_TRUE(popup->OpeningSource());
  EXPECT_EQ(*popup->OpeningSource(), StorePopupController::ShopOpeningSource::TIMED_OFFER_POPUP);
  Frame(30);
  EXPECT_EQ(offer->State(), State::PROCESSING);

  popup->Close();
  Frame(30);
  // CanDisplay is still true here, so the entry must remember that it has run; otherwise the pool
  // would open the offer again and Displays would reach 2.
  EXPECT_EQ(offer->State(), State::DONE) << "for good, though the handler could display again";
  EXPECT_TRUE(pool.Entries().empty());
  EXPECT_EQ(fake->Displays, 1);
}

// The owner refills its pool while a popup shows: the dropped entries hear nothing of it.
TEST_F(PopupPoolTest, APopupClosingAfterItsPoolWasClearedCallsNothing) {
  auto fake = Engyn::SceneObject::Create("FakeHandler")->AddComponent<FakeOfferPopupUIHandler>();
  fake->Stack = stack;
  fake->PopupTemplate = Template("Offer");
  fake->CanDisplay = true;
  pool.Add(std::make_shared<TimedOfferPopupInserter>(
               std::shared_ptr<OfferPopupUIHandler>(fake.Owner(), fake.Get())),
           1);
  auto tpl = Template("Popup");
  Ref<StorePopupController> plain;
  pool.Update();
  ASSERT_EQ(fake->Displays, 1);
  // The test kept no pointer to the offer's entry, so this drops it while its popup is still open.
  pool.Clear();
  auto a = Add("a", 0);
  a->open = [&] {
    plain = UIStackControllerExtension::InstantiateAndPushView(*stack, tpl, {}, false);
    return Ref<UIViewController>(plain);
  };
  pool.Update();
  ASSERT_TRUE(plain);
  pool.Clear();
  // After the pool's pointer the test's own one goes too, so a callback from the popup to its
  // entry would now reach a destroyed object.
  a.reset();

  // The plain popup was pushed later and covers the offer, so the offer is looked up below the
  // top.
  Ref<StorePopupController> offerPopup =
      UIStackControllerExtension::FindUnderTopController<StorePopupController>(*stack);
  ASSERT_TRUE(offerPopup);
  offerPopup->Close();
  plain->Close();
  // Long enough for both fades to end, so every closing callback has had its chance to run before
  // the counts are read.
  Frame(40);
  EXPECT_EQ(fake->Displays, 1);
  EXPECT_TRUE(pool.Entries().empty());
}

}  // namespace
