// The Android dialog on the fake Java side: the builder calls by the number of buttons, the
// presses through the main-thread dispatcher, the input field and every Java reference released.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/AndroidAlertView.hpp"
#include "framework/alert/DialogClickListener.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using Engyn::JavaArgs;
using Engyn::JavaObject;
using Engyn::JavaValue;
using Lanternfold::Alert::AndroidAlertView;
using Lanternfold::Alert::DialogClickListener;

// The fake looks up its answers by class name and method, so objects made under these names decide
// which answers a call on them gets.
constexpr const char* kActivityClass = "com.engyn.player.EngynActivity";
constexpr const char* kDialogClass = "android.app.AlertDialog";
constexpr const char* kEditableClass = "android.text.Editable";

// Gives a marker instead of throwing on another type, so a wrong argument shows up as a readable
// mismatch.
std::string Text(const JavaValue& v) {
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : "<not a text>";
}

// The fake Java side with an activity, a builder whose setters answer it, a dialog and a field.
struct Rig {
  // The order of the members matters: the fake must exist before it is installed, and the app
  // before the constructor body sets its platform.
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  std::shared_ptr<Lanternfold::Base::MainThreadActionDispatcher> dispatcher =
      std::make_shared<Lanternfold::Base::MainThreadActionDispatcher>();
  std::vector<int32_t> pressed;

  Rig() {
    Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::Android);
    java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                          java->NewObject(kActivityClass));
    // One builder object answers both the constructor and the setters. Each answer is still a
    // reference that the view has to give back, which ExpectAllReleased checks.
    const JavaObject builder = java->NewObject(AndroidAlertView::BuilderClass);
    java->SetAnswer(AndroidAlertView::BuilderClass, "<init>", builder);
    // The builder's setters answer the builder, as the platform's do.
    for (const char* m : {"setCancelable", "setTitle", "setMessage", "setView", "setPositiveButton",
                          "setNegativeButton", "setNeutralButton", "setItems"})
      java->SetAnswer(AndroidAlertView::BuilderClass, m, builder);
    java->SetAnswer(AndroidAlertView::BuilderClass, "show", java->NewObject(kDialogClass));
    java->SetAnswer(AndroidAlertView::EditTextClass, "<init>",
                    java->NewObject(AndroidAlertView::EditTextClass));
    java->SetAnswer(AndroidAlertView::EditTextClass, "getText", java->NewObject(kEditableClass));
    // The array that the list's titles are copied into; only alerts with four or more buttons ask
    // for it.
    java->SetAnswer("java.lang.reflect.Array", "newInstance", java->NewObject("[Ljava.lang.CharSequence;"));
  }
  // Puts the earlier bridge back, so the fake does not stay installed for the tests that follow.
  ~Rig() { Engyn::JavaBridge::Set(previous); }

  // Sets the dispatcher by hand, as no container is at work here; without it Show throws. Message,
  // signature and input stay unset for the tests to fill in.
  std::shared_ptr<AndroidAlertView> Make(std::vector<std::string> buttons) {
    auto view = std::make_shared<AndroidAlertView>();
    view->SetMainThreadActionDispatcher(dispatcher);
    view->SetTitle("Connection Error");
    view->SetButtons(std::move(buttons));
    return view;
  }
  // Show only queues the build. RunPending plays the UI thread and must find exactly that one
  // action.
  void ShowAndBuild(AndroidAlertView& view) {
    view.Show([this](int32_t b) { pressed.push_back(b); });
    EXPECT_EQ(java->RunPending(), 1) << "the dialog is built on the UI thread";
  }
  // A click as the platform sends it, on the UI thread: `which` is the platform's own number.
  void Click(size_t listener, int32_t which) {
    // Proxies are listed in the order they were made, so with one to three buttons `listener` is
    // also the button's index. The dialog argument is an empty object because the listener reads
    // only the second argument.
    auto proxies = java->Proxies(DialogClickListener::InterfaceName);
    ASSERT_LT(listener, proxies.size());
    java->InvokeProxy(proxies[listener], "onClick", {JavaObject(), which});
  }
  // Meant for after Dispose: until then the view rightly holds the dialog and, with input, the
  // field.
  void ExpectAllReleased() {
    EXPECT_EQ(java->OpenObjects(), 0);
    EXPECT_EQ(java->OpenClasses(), 0);
  }
};

// Covers each way of building: no buttons, one to three with their own setters, and a list. The
// platform numbers its buttons -1, -2 and -3, yet the callback must get 0, 1 and 2; in a list,
// position 3 stays 3.
TEST(AndroidAlertView, ButtonsByTheirNumber) {
  struct Case {
    std::vector<std::string> titles;
    std::vector<std::string> setters;  // builder methods called with a title and a listener
    int32_t platformNumber;            // what the platform passes for the last listener's click
    int32_t reported;                  // the index the callback gets for it
  };
  // A reported index of -1 marks the case without buttons, where there is no listener to click.
  const std::vector<Case> cases = {
      {{}, {}, 0, -1},
      {{"OK"}, {"setPositiveButton"}, -1, 0},
      {{"Retry", "Support"}, {"setPositiveButton", "setNegativeButton"}, -2, 1},
      {{"A", "B", "C"}, {"setPositiveButton", "setNegativeButton", "setNeutralButton"}, -3, 2},
      {{"A", "B", "C", "D", "E"}, {"setItems"}, 3, 3},
  };
  const std::vector<std::string> all = {"setPositiveButton", "setNegativeButton", "setNeutralButton",
                                        "setItems"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.titles.size());
    // A new rig for each case, so the recorded calls and open references start from nothing.
    Rig rig;
    auto view = rig.Make(c.titles);
    rig.ShowAndBuild(*view);
    EXPECT_EQ(rig.java->Arguments("setCancelable"), (std::vector<JavaArgs>{{false}}));
    for (const auto& setter : all) {
      // Checks the unused setters too: with two buttons, setNeutralButton and setItems must not be
      // called at all.
      const bool used = std::find(c.setters.begin(), c.setters.end(), setter) != c.setters.end();
      ASSERT_EQ(rig.java->Arguments(setter).size(), used ? 1u : 0u) << setter;
    }
    for (size_t i = 0; i < c.setters.size() && c.setters[0] != "setItems"; ++i)
      EXPECT_EQ(Text(rig.java->Arguments(c.setters[i])[0][0]), c.titles[i]);
    if (c.setters == std::vector<std::string>{"setItems"}) {
      // The list's titles go into a Java array, one entry each.
      const auto sets = rig.java->Arguments("set");
      // Java's Array.set takes array, index and value, so the title is the third argument.
      ASSERT_EQ(sets.size(), c.titles.size());
      for (size_t i = 0; i < sets.size(); ++i) EXPECT_EQ(Text(sets[i][2]), c.titles[i]);
    }
    // A list shares one listener among all its entries, whereas buttons have one each.
    EXPECT_EQ(rig.java->Proxies(DialogClickListener::InterfaceName).size(), c.setters.empty() ? 0u
                                                                            : c.setters[0] == "setItems"
                                                                                ? 1u
                                                                                : c.setters.size());
    if (c.reported >= 0) {
      // Clicks the last listener. For the list that is the only one, and the number 3 picks the
      // fourth of the five entries.
      rig.Click(rig.java->Proxies(DialogClickListener::InterfaceName).size() - 1, c.platformNumber);
      EXPECT_TRUE(rig.pressed.empty()) << "the press waits for the main thread";
      rig.dispatcher->DispatchPending();
      EXPECT_EQ(rig.pressed, (std::vector<int32_t>{c.reported}));
    }
    view->Dispose();
    rig.ExpectAllReleased();
  }
}

// Clicks the second button before the first and dispatches once: the answers must come in click
// order, 1 then 0, each from its own listener.
TEST(AndroidAlertView, RetryAndSupportReportTheirOwnIndex) {
  Rig rig;
  auto view = rig.Make({"Retry", "Support"});
  rig.ShowAndBuild(*view);
  rig.Click(1, -2);
  rig.Click(0, -1);
  rig.dispatcher->DispatchPending();
  EXPECT_EQ(rig.pressed, (std::vector<int32_t>{1, 0}));
  view->Dispose();
}

TEST(AndroidAlertView, MessageCarriesTheSignature) {
  struct Case {
    std::optional<std::string> message, signature;
    std::optional<std::string> shown;  // none: setMessage is not called
  };
  // The third case drops the signature because there is no message to carry it; the fourth has an
  // empty message, which counts as one and yields the signature alone, with its leading space.
  const std::vector<Case> cases = {
      {"No connection", "E-12", "No connection (E-12)"},
      {"No connection", std::nullopt, "No connection"},
      {std::nullopt, "E-12", std::nullopt},
      {"", "E-12", " (E-12)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown.value_or("<none>"));
    Rig rig;
    auto view = rig.Make({"OK"});
    view->SetMessage(c.message);
    view->SetSignature(c.signature);
    rig.ShowAndBuild(*view);
    const auto calls = rig.java->Arguments("setMessage");
    if (c.shown) {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(Text(calls[0][0]), *c.shown);
    } else {
      EXPECT_TRUE(calls.empty());
    }
    EXPECT_EQ(Text(rig.java->Arguments("setTitle").at(0).at(0)), "Connection Error");
    view->Dispose();
    rig.ExpectAllReleased();
  }
}

// Follows the typed text from none before the build to "abc" after the press, and on into a clone.
TEST(AndroidAlertView, InputTextIsReadAtThePress) {
  Rig rig;
  // Press makes two calls, getText on the field and toString on what it answers, so the text is
  // registered under the class of the second object.
  rig.java->SetAnswer(kEditableClass, "toString", std::string("abc"));
  auto view = rig.Make({"OK"});
  view->SetInput(true);
  EXPECT_EQ(view->InputText(), std::nullopt);
  rig.ShowAndBuild(*view);
  EXPECT_EQ(rig.java->Arguments("setView").size(), 1u);
  rig.Click(0, -1);
  // The click has only queued the press so far; the field is read when the dispatcher runs it.
  EXPECT_EQ(rig.java->Calls("getText"), 0) << "read on the main thread, at the press";
  rig.dispatcher->DispatchPending();
  EXPECT_EQ(rig.pressed, (std::vector<int32_t>{0}));
  EXPECT_EQ(view->InputText(), "abc");
  EXPECT_EQ(view->Clone()->InputText(), "abc");
  view->Dispose();
  rig.ExpectAllReleased();
}

// Covers Dispose on both sides of the build. The early alert's queued action still runs, hence the
// count of 1, but it stops at the disposed flag before making a builder. The late alert has a
// dialog to dismiss and a click already waiting in the dispatcher.
TEST(AndroidAlertView, DisposeBeforeTheBuildShowsNothingAndAfterItCallsNothing) {
  Rig rig;
  auto early = rig.Make({"OK"});
  early->Show([&](int32_t b) { rig.pressed.push_back(b); });
  early->Dispose();
  EXPECT_EQ(rig.java->RunPending(), 1);
  EXPECT_EQ(rig.java->Calls("<init>"), 0) << "the UI thread builds nothing for a disposed alert";
  EXPECT_EQ(rig.java->Calls("show"), 0);

  auto late = rig.Make({"OK"});
  rig.ShowAndBuild(*late);
  rig.Click(0, -1);
  late->Dispose();
  EXPECT_EQ(rig.java->Calls("dismiss"), 1);
  rig.dispatcher->DispatchPending();
  EXPECT_TRUE(rig.pressed.empty()) << "a press queued before Dispose calls nothing after it";
  rig.ExpectAllReleased();
}

TEST(AndroidAlertView, AFailedBuildReleasesTheBuilderAndNeverAnswers) {
  Rig rig;
  // This setter comes after setView, so the build fails with the input field already made. That
  // makes the final check cover the release of the field as well as that of the builder.
  rig.java->SetFailing("setPositiveButton");
  auto view = rig.Make({"OK"});
  view->SetInput(true);
  view->Show([&](int32_t b) { rig.pressed.push_back(b); });
  EXPECT_THROW(rig.java->RunPending(), Engyn::JavaException) << "the failure stays on the UI thread";
  rig.dispatcher->DispatchPending();
  EXPECT_TRUE(rig.pressed.empty());
  // Nothing is left to dismiss or release by now, and Dispose must cope with that.
  view->Dispose();
  rig.ExpectAllReleased();
}

// The copy is shown without being given a dispatcher, so this also relies on Clone carrying it
// over.
TEST(AndroidAlertView, CloneCopiesTheTextsButNotTheDialog) {
  Rig rig;
  auto view = rig.Make({"Retry", "Support"});
  view->SetMessage("No connection");
  auto copy = view->Clone();
  copy->Show([&](int32_t b) { rig.pressed.push_back(b); });
  rig.java->RunPending();
  EXPECT_EQ(Text(rig.java->Arguments("setMessage").at(0).at(0)), "No connection");
  EXPECT_EQ(Text(rig.java->Arguments("setNegativeButton").at(0).at(0)), "Support");
  // Disposing the original first must not touch the copy's dialog, which stays open until the copy
  // itself is disposed.
  view->Dispose();
  EXPECT_EQ(rig.java->Calls("dismiss"), 0) << "the prototype never showed a dialog";
  copy->Dispose();
  rig.ExpectAllReleased();
}

}  // namespace
