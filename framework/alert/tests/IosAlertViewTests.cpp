// The iOS alert: refused off iOS, its data as the native side gets it, and the native answers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/alert/IosAlertView.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using Lanternfold::Alert::IosAlertView;

// Each platform needs the constructor itself to throw. If it returned, FAIL would leave the test
// at once, so Android would not be tried after a failure on Linux.
TEST(IosAlertView, IsRefusedOffIos) {
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  for (auto platform : {Engyn::RuntimePlatform::LinuxPlayer, Engyn::RuntimePlatform::Android}) {
    Engyn::App::Current().SetPlatform(platform);
    try {
      IosAlertView view;
      FAIL() << "made off iOS";
    } catch (const Engyn::NotSupportedError& e) {
      EXPECT_STREQ(e.what(), "IosAlertView is only supported on Ios");
    }
  }
}

// The platform is set before a test makes a view, since the constructor refuses others. The native
// hook and the shown alert are static state, so both are cleared on the way out: the hook's lambda
// captures this fixture and must not outlast it.
struct Ios : ::testing::Test {
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  std::vector<IosAlertView::Data> shown;
  Ios() {
    Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::IPhonePlayer);
    IosAlertView::ResetShown();
    IosAlertView::SetNativeShow(
        [this](const IosAlertView::Data& d, void (*)(const char*)) { shown.push_back(d); });
  }
  ~Ios() override {
    IosAlertView::SetNativeShow(nullptr);
    IosAlertView::ResetShown();
  }
};

TEST_F(Ios, TheNativeSideGetsTheDataWithNoneAsEmpty) {
  auto view = std::make_shared<IosAlertView>();
  view->SetTitle("Connection Error");
  view->SetMessage(std::nullopt);
  view->SetSignature("E-12");
  view->SetButtons({"Retry", "Support"});
  view->SetInput(true);
  // Showing the clone, not the view, also checks that Clone carries every setting over.
  view->Clone()->Show([](int32_t) {});
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Title, "Connection Error");
  EXPECT_EQ(shown[0].Message, "");
  EXPECT_EQ(shown[0].Signature, "E-12");
  EXPECT_EQ(shown[0].Buttons, "Retry|Support");
  EXPECT_TRUE(shown[0].Input);
}

// The first space splits the answer, so "0 two words" keeps "two words" whole. The index part must
// be a number throughout: "12x rest" gives index 0, not 12, yet keeps its text. Without a space
// there is no text, which differs from an empty one.
TEST_F(Ios, AnswersAreReadAsIndexAndText) {
  struct Case {
    const char* answer;
    int32_t index;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {"1", 1, std::nullopt},       {"1 hello", 1, "hello"}, {"0 two words", 0, "two words"},
      {"garbage", 0, std::nullopt}, {"", 0, std::nullopt},   {"12x rest", 0, "rest"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    auto view = std::make_shared<IosAlertView>();
    std::vector<int32_t> pressed;
    view->Show([&](int32_t b) { pressed.push_back(b); });
    IosAlertView::OnNativeResult(c.answer);
    EXPECT_EQ(pressed, (std::vector<int32_t>{c.index}));
    EXPECT_EQ(view->InputText(), c.text);
  }
}

// An answer does not say which alert it is for. The single expected entry shows that the first
// alert's callback is dropped, not called as well.
TEST_F(Ios, OnlyTheLatestShownAlertIsAnswered) {
  IosAlertView::OnNativeResult("1");  // none shown since start: ignored
  auto first = std::make_shared<IosAlertView>();
  auto second = std::make_shared<IosAlertView>();
  std::vector<std::string> pressed;
  first->Show([&](int32_t b) { pressed.push_back("first " + std::to_string(b)); });
  second->Show([&](int32_t b) { pressed.push_back("second " + std::to_string(b)); });
  IosAlertView::OnNativeResult("0");
  EXPECT_EQ(pressed, (std::vector<std::string>{"second 0"}));
}

}  // namespace
