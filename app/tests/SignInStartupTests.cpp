// The desktop Facebook sign-in of `--dev-sign-in` through the real start-up against a back end: the
// shipped profile makes the real service over the desktop client, with its "fb" link; a missing or
// broken file leaves the empty service, said once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/ILink.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/EngynFacebook.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Lanternfold::Facebook::EmptyFacebook;
using Lanternfold::Facebook::EngynFacebook;
using Lanternfold::Facebook::IFacebook;

// Sets a sign-in profile path in devSignIn, boots the game against the back end and looks at which
// IFacebook the container then resolves. The path has to be in place before BootAgainstBackend,
// since the service is chosen during that boot. One test goes on through a login to the user and
// friends; the other boots once for each unusable file and reads the game's log.
class SignInStartup : public Mossglyphs::Testing::BackendGame {};

TEST_F(SignInStartup, TheShippedProfileSignsInFromTheDesktopClient) {
  devSignIn = std::string(MG_SOURCE_DIR) + "/app/tests/data/local-backend/facebook-profile.json";
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  auto fb = Services::Resolve<IFacebook>();
  ASSERT_TRUE(std::dynamic_pointer_cast<EngynFacebook>(fb)) << "the real service over the profile";
  bool linked = false;
  for (const auto& link : Services::ResolveList<Lanternfold::Login::ILink>()) linked |= link->Name() == "fb";
  EXPECT_TRUE(linked);
  EXPECT_FALSE(fb->IsConnected()) << "no dialog at start: nothing signs in by itself";
  // Starts out holding an error so the wait below can tell "not called yet" from success. The
  // callback replaces it with an empty optional or with an error whose HasError is false; a real
  // failure keeps the wait going until its limit of 120 and fails the assertion.
  std::optional<Lanternfold::Base::Error> answer = Lanternfold::Base::Error("unanswered");
  fb->Login([&](const std::optional<Lanternfold::Base::Error>& err) { answer = err; }, true);
  ASSERT_TRUE(StepUntil([&] { return !answer || !answer->HasError(); }, 120));
  ASSERT_TRUE(fb->User());
  EXPECT_EQ(fb->User()->Name, "Fern Moss");
  EXPECT_EQ(fb->Friends().size(), 3u);
  EXPECT_EQ(terminal.find("dev-facebook-token"), std::string::npos);
}

TEST_F(SignInStartup, AMissingOrBrokenProfileLeavesTheEmptyService) {
  const std::filesystem::path broken = accounts.Path() / "broken-profile.json";
  // The JSON ends right after the colon, so this file exists but cannot be parsed. The temporary
  // stream is destroyed at the end of the statement, which flushes and closes the file before the
  // boot reads it.
  std::ofstream(broken) << "{\"user\":";
  for (const std::string& file : {broken.string(), (accounts.Path() / "absent.json").string()}) {
    SCOPED_TRACE(file);
    devSignIn = file;
    ASSERT_TRUE(BootAgainstBackend()) << terminal;
    EXPECT_TRUE(std::dynamic_pointer_cast<EmptyFacebook>(Services::Resolve<IFacebook>()));
    const std::string log = game->Host().Log().Text();
    const std::string line = "The sign-in profile was not used";
    const size_t first = log.find(line);
    EXPECT_NE(first, std::string::npos) << log;
    // Searching from one past the first hit finds a second copy. If the line was missing, npos + 1
    // wraps to 0 and the whole log is searched again, so only the check above fails.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "said once";
    EndGame();
  }
}

}  // namespace
