/*
 * Runs the content tool in-process through RunContentGen and checks its help text and its
 * command-line errors. Tool hands it string streams in place of the console and returns the exit
 * code with both captured texts, so the tests compare plain values. Help must exit with 0; a line
 * the parser rejects must exit with 2 and put the usage on the error stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/contentgen/ContentGen.hpp"

namespace {

struct CommandRun {
  int code = 0;
  std::string out, err;
};

CommandRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  CommandRun run;
  run.code = RunContentGen(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Ends with its newline, so a prefix match proves the whole import line and not just its
// beginning.
const std::string kUsageStart = "Usage: contentgen import --scowl DIR --full LIST [--src DIR]\n";

}  // namespace

TEST(ContentGenCommandLine, HelpListsTheThreeCommands) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"help"}, {"--help"}}) {
    const CommandRun run = Tool(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // rfind with position 0 can only match at the start, which makes it a prefix test that doesn't
    // search the rest of the text.
    EXPECT_EQ(run.out.rfind("contentgen\n----\n" + kUsageStart, 0), 0u) << run.out;
    const std::string tail =
        "help|--help: show help about the console application\n"
        "import: two word lists to the dictionary files\n"
        "generate: the dictionary files and the ramp to the shipped content\n"
        "check: the shipped content to a report\n";
    // Guards the unsigned subtraction below: with output shorter than the tail it would wrap round
    // and substr would throw.
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << run.out;
  }
  const CommandRun one = Tool({"help", "generate"});
  EXPECT_EQ(one.code, 0);
  EXPECT_NE(one.out.find("generate: the dictionary files and the ramp to the shipped content\n----\nsrc: "),
            std::string::npos)
      << one.out;
}

TEST(ContentGenCommandLine, UsageErrorsExitWithTwoAndTheUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string errStart;
  };
  // An unknown command and a negative count get a message line before the usage; the other cases
  // expect the usage at once.
  const std::vector<Case> cases = {
      {{}, kUsageStart},
      {{"make"}, "contentgen: Could not find any valid command\n" + kUsageStart},
      {{"generate", "--colour"}, kUsageStart},
      {{"generate", "--colour=red"}, kUsageStart},
      {{"generate", "extra"}, kUsageStart},
      {{"check", "a", "b"}, kUsageStart},
      {{"import", "--full", "x"}, kUsageStart},
      {{"generate", "--out"}, kUsageStart},
      {{"generate", "--src", ""}, kUsageStart},
      {{"generate", "--days", "-1"}, "contentgen: --days needs a count\n" + kUsageStart},
      {{"help", "make"}, "contentgen: Could not find the command\n" + kUsageStart},
  };
  for (const auto& c : cases) {
    const CommandRun run = Tool(c.args);
    // back() on an empty vector is undefined, and the first case has no arguments.
    EXPECT_EQ(run.code, 2) << (c.args.empty() ? "" : c.args.back());
    EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << run.err;
  }
}
