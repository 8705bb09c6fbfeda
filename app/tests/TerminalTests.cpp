// The terminal's dialogs, answered from the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TerminalStartup.hpp"
#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace {

using namespace Lanternfold;

// An --alert-answer naming no button of a dialog takes the first one, said once on the terminal.
TEST(Terminal, AnAnswerBeyondADialogsButtonsTakesTheFirstAndWarnsOnce) {
  Mossglyphs::Terminal::Configure({false, 4, false});
  Dependency::DependencyContainer container;
  Engyn::ScriptableObject::Create<Mossglyphs::Terminal::TerminalInstaller>()->InstallBindings(container);
  auto view = container.Resolve<Alert::IAlertView>();
  std::vector<int32_t> answers;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  for (int i = 0; i < 2; ++i) {
    view->SetTitle("Connection lost");
    view->SetButtons({"Retry", "Cancel"});
    view->Show([&](int32_t button) { answers.push_back(button); });
  }
  Mossglyphs::Terminal::AfterFrame();
  testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answers, (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(err,
            "mossglyphs: --alert-answer 4 names no button of the dialog \"Connection lost\" (2 buttons); "
            "taking the first\n");

  // An answer a dialog has is taken without a word.
  Mossglyphs::Terminal::Configure({false, 1, false});
  answers.clear();
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  view->Show([&](int32_t button) { answers.push_back(button); });
  Mossglyphs::Terminal::AfterFrame();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(answers, std::vector<int32_t>{1});
}

}  // namespace
