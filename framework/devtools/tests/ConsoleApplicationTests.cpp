/*
 * Checks how a console application picks a command, fills its options and prints its help. Each
 * Tool registers three commands whose delegates note their name and arguments in `ran`, while the
 * help's output is gathered in `lines`. The tests pass argument lists to Run and compare these
 * records or the option values. Option values outlive a run, so the table tests build a new Tool
 * for every case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/devtools/ConsoleApplication.hpp"
#include "framework/devtools/ConsoleException.hpp"
#include "framework/devtools/ConsoleHelpCommand.hpp"

using namespace Lanternfold::DevTools;

namespace {

// An application with "db reset", "db status|st" and "run" (options level, v, file at position 0),
// recording which command ran with which arguments, and the help's lines.
struct Tool {
  ConsoleApplication app{"tool"};
  std::vector<std::string> ran;
  std::vector<std::string> lines;
  Engyn::Subscription listening;

  // The subscription and the delegates capture this Tool's address, so a Tool has to stay where it
  // was built; a copy would still write into the original's lists.
  Tool() {
    listening = ConsoleHelpCommand::EmitLogMessage().Subscribe(
        Engyn::Action<const std::string&>([this](const std::string& line) { lines.push_back(line); }));
    Record(app.AddCommand("db reset")->WithDescription("resets the base"), "db reset");
    Record(app.AddCommand("db status|st")->WithDescription("shows the base"), "db status");
    Record(app.AddCommand("run")
               ->WithDescription("runs")
               .WithOption("level", "the level")
               .WithOption("v|verbose", "more")
               .WithOption("0|file", "the file"),
           "run");
  }
  // Puts each argument in its own brackets, so that the arguments x and y show as "[x] [y]" and
  // cannot be mistaken for the single argument "x y".
  void Record(ConsoleCommand& cmd, std::string name) {
    cmd.WithDelegate([this, name](ConsoleCommand& c) {
      std::string line = name;
      for (const auto& a : c.Arguments()) line += " [" + a + "]";
      ran.push_back(line);
    });
  }
  std::string Value(const std::string& cmd, const std::string& option) {
    auto value = (*app[cmd])[option]->Value();
    return value ? *value : "<none>";
  }
};

}  // namespace

TEST(ConsoleApplication, FindsCommandsByAlternativesWordsAndTheJoinedForm) {
  struct Case {
    std::vector<std::string> args;
    std::string ran;
  };
  // Words that matched the command's name are taken off the arguments and the others are passed
  // on: in "db x y" only "db" matches, so the command gets x and y.
  const std::vector<Case> cases = {
      {{"db-reset"}, "db reset"},
      {{"db", "reset"}, "db reset"},
      // One word of "db reset" and one of "db status" tie: the earlier stays.
      {{"db", "status"}, "db status"},
      {{"db", "x", "y"}, "db reset [x] [y]"},
      {{"st", "-v"}, "db status [-v]"},
      {{"run", "a"}, "run [a]"},
  };
  for (const auto& c : cases) {
    Tool tool;
    tool.app.Run(c.args);
    // Stops the test if no command ran, since the next line reads the first entry.
    ASSERT_EQ(tool.ran.size(), 1u) << c.args[0];
    EXPECT_EQ(tool.ran[0], c.ran) << c.args[0];
  }
  Tool tool;
  // Extra spaces between the words make no difference to the lookup, and an unknown name gives
  // null here, whereas Run throws for it.
  EXPECT_EQ(tool.app.FindCommand("db  reset"), tool.app["db reset"]);
  EXPECT_EQ(tool.app.FindCommand("nothing"), nullptr);
}

TEST(ConsoleApplication, OptionValuesFromFlagsValuesRepetitionsAndPositions) {
  struct Case {
    std::vector<std::string> args;
    std::string option, value;
  };
  // Repeated values add up when they are counts and are joined by a comma otherwise. A flag given
  // once is empty text but counts as one: -v -v gives 2, and -vvv -v=2 gives 3 + 2 = 5. With "3"
  // and then "x" the sum is not possible, so the value becomes "3,x".
  const std::vector<Case> cases = {
      {{"--level=3-"}, "level", "3"},
      {{"-v", "-v"}, "v", "2"},
      {{"-vvv"}, "v", "3"},
      {{"-vvv", "-v=2"}, "v", "5"},
      {{"-vvv", "-v"}, "v", "4"},
      {{"-v"}, "verbose", ""},
      {{"--level=a", "--level=b"}, "level", "a,b"},
      {{"--level=3", "--level=x"}, "level", "3,x"},
      {{"f.txt"}, "file", "f.txt"},
      // No option x: the argument after it is its value, lost with it.
      {{"-x", "f.txt"}, "file", "<none>"},
      // The repetition set v, but no option is named vvv: the same.
      {{"-vvv", "f.txt"}, "file", "<none>"},
      {{"-x", "--level=1", "f.txt"}, "file", "f.txt"},
      {{"--unknown=1"}, "level", "<none>"},
  };
  for (const auto& c : cases) {
    Tool tool;
    std::vector<std::string> args = {"run"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    tool.app.Run(args);
    EXPECT_EQ(tool.Value("run", c.option), c.value) << c.args[0] << " " << c.args.size();
  }
}

TEST(ConsoleApplication, ValuesAreKeptAcrossRunsAndReadAsNumbersFlagsAndLists) {
  Tool tool;
  tool.app.Run({"run", "-v"});
  tool.app.Run({"run", "-v"});
  tool.app.Run({"run", "-v=3"});
  // The value goes from "" (counted as one) to 2 and then to 2 + 3 = 5, because Run does not reset
  // the options.
  EXPECT_EQ(tool.Value("run", "v"), "5");

  ConsoleCommandOption option("n");
  EXPECT_EQ(option.IntValue(), 0);
  EXPECT_FALSE(option.BoolValue());
  EXPECT_FALSE(option.ListValue());
  // The text "FALSE" is false as a flag, in capitals too, but as a number it reads as 1, just as
  // the empty value does below.
  option.WithDefaultValue("FALSE");
  EXPECT_FALSE(option.BoolValue());
  EXPECT_EQ(option.IntValue(), 1);
  option.SetValue("");
  EXPECT_TRUE(option.BoolValue());
  EXPECT_EQ(option.IntValue(), 1);
  option.SetValue("a");
  // The default is not part of the list: the first value set took its place, and the second was
  // added to that one.
  EXPECT_EQ(*option.ListValue(), (std::vector<std::string>{"", "a"}));
  // A new option is needed, as another SetValue on the first would add to the values it already
  // holds.
  ConsoleCommandOption number("n");
  number.SetValue("-4");
  EXPECT_EQ(number.IntValue(), -4);
}

TEST(ConsoleApplication, SharedOptionsReachEveryCommandAndLaterOnes) {
  Tool tool;
  auto quiet = std::make_shared<ConsoleCommandOption>("q|quiet", "no output");
  tool.app.AddOption(quiet);
  auto later = tool.app.AddCommand("later");
  // Pointers are compared because the commands share one option object; setting it through "later"
  // below shows in `quiet` itself.
  EXPECT_EQ((*tool.app["run"])["q"], quiet);
  EXPECT_EQ((*later)["quiet"], quiet);
  EXPECT_EQ((*tool.app["help|--help"])["q"], quiet);
  tool.app.Run({"later", "-q"});
  EXPECT_EQ(quiet->Value(), "");

  // A same name replaces the command in its place.
  auto replaced = tool.app.AddCommand("run");
  EXPECT_EQ(tool.app["run"], replaced);
  // The order is help, "db reset", "db status", "run", "later", so "run" is still at index 3 and
  // was not moved to the end.
  EXPECT_EQ(tool.app.Commands()[3].first, "run");
  EXPECT_EQ((*replaced)["q"], quiet);
}

TEST(ConsoleApplication, RunRaisesBeforeExecuteAndKeepsTheCurrentCommand) {
  Tool tool;
  std::vector<std::string> order;
  tool.app.BeforeCommandExecute.Add(Engyn::Action<ConsoleCommand&>([&](ConsoleCommand& cmd) {
    // Notes how many commands have run so far; the 0 expected below proves that the event comes
    // before the delegate.
    order.push_back("before " + cmd.Description() + " " + std::to_string(tool.ran.size()));
  }));
  tool.app.Run({"run"});
  EXPECT_EQ(order, (std::vector<std::string>{"before runs 0"}));
  EXPECT_EQ(tool.app.CurrentCommand(), tool.app["run"]);
  try {
    tool.app.Run({"nothing"});
    FAIL();
  } catch (const ConsoleException& e) {
    EXPECT_STREQ(e.what(), "Could not find any valid command");
  }
  // A failed lookup clears the current command instead of leaving the one from the earlier run.
  EXPECT_EQ(tool.app.CurrentCommand(), nullptr);
}

TEST(ConsoleHelp, ListsEveryCommandOrDescribesOne) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> list = {"tool",
                                         "----",
                                         "help|--help: show help about the console application",
                                         "db reset: resets the base",
                                         "db status|st: shows the base",
                                         "run: runs"};
  const std::vector<Case> cases = {
      {{}, list},
      {{"--help"}, list},
      {{"help"}, list},
      {{"help", "db", "reset"}, {"tool", "----", "db reset: resets the base", "----"}},
      {{"help", "run"},
       {"tool", "----", "run: runs", "----", "level: the level", "v|verbose: more", "0|file: the file"}},
      {{"help", "help"},
       {"tool", "----", "help: show help about the console application", "----",
        "*|command: the command to show help for"}},
  };
  for (const auto& c : cases) {
    Tool tool;
    tool.app.Run(c.args);
    EXPECT_EQ(tool.lines, c.lines) << (c.args.empty() ? "" : c.args.back());
    // Showing the help for a command must not run that command.
    EXPECT_TRUE(tool.ran.empty());
  }

  Tool described;
  described.app.SetDescription("a tool");
  described.app.SetHelpText("see the notes");
  described.app.ShowHelp();
  // Compares only the first six lines: the description and the help text, each followed by an
  // empty line, come before whatever else is listed.
  EXPECT_EQ(std::vector<std::string>(described.lines.begin(), described.lines.begin() + 6),
            (std::vector<std::string>{"tool", "----", "a tool", "", "see the notes", ""}));
  described.lines.clear();
  described.app.ShowHelp();  // already current
  EXPECT_TRUE(described.lines.empty());

  Tool unknown;
  try {
    unknown.app.Run({"help", "nothing"});
    FAIL();
  } catch (const ConsoleException& e) {
    EXPECT_STREQ(e.what(), "Could not find the command");
  }
}

// Uses a bare application, since a Tool would subscribe to the help's output; the capture has to
// begin before Run to catch anything printed.
TEST(ConsoleHelp, WithoutAListenerPrintsNothing) {
  ConsoleApplication app("quiet");
  testing::internal::CaptureStdout();
  app.Run({});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}
