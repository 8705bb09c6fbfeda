/*
 * Reads a file of questions, lays out the words of each as a crossword and puts the result as one
 * tab into a table of the given configuration. Words supplies a question's upper-case words, the
 * level generator places them, and WheelLetters and Board turn words and placement into the stored
 * lists. The tab is attached after the last question, so an exception on the way leaves the
 * configuration as it was.
 */
#include "app/contentgen/TriviaLayout.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/level-editor/CrossWordGenerator.hpp"
#include "game/level-editor/EngineSeedScope.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::string Upper(std::string text) {
  // The cast is needed because toupper is undefined for negative values other than EOF, which
  // bytes above 127 become where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Every letter as often as the word needing it most holds it, in the order they first appear.
std::vector<std::string> WheelLetters(const std::vector<std::string>& words) {
  // most holds the highest count of each byte so far, and order grows only when a word exceeds it.
  // LEVEL gives L, L, E, E, V; a following ELSE adds just S, since its two E and one L are already
  // covered.
  std::array<int, 256> most{};
  std::vector<char> order;
  for (const std::string& word : words) {
    std::array<int, 256> here{};
    for (const char c : word) ++here[static_cast<unsigned char>(c)];
    for (const char c : word) {
      const auto i = static_cast<unsigned char>(c);
      while (most[i] < here[i]) {
        ++most[i];
        order.push_back(c);
      }
    }
  }
  std::vector<std::string> letters;
  for (const char c : order) letters.emplace_back(1, c);
  return letters;
}

// Each word's cells, the board trimmed to them.
AttrPtr<AttrList> Board(const std::vector<CrossWord>& words) {
  struct Cell {
    int32_t x, y;
    char letter;
  };
  // At least one word with a letter is required, as front() below is undefined on an empty vector.
  // The caller throws on a question without words before it gets here.
  std::vector<Cell> cells;
  for (const CrossWord& word : words)
    for (int32_t i = 0; i < word.Length(); ++i) {
      // A horizontal word grows in x, any other in y: the third letter (i = 2) of a word at (3, 1)
      // lands on (5, 1) or on (3, 3).
      const bool across = word.Direction == WordDirection::HORIZONTAL;
      cells.push_back({word.Position.x + (across ? i : 0), word.Position.y + (across ? 0 : i),
                       word.Word[static_cast<size_t>(i)]});
    }
  int32_t minX = cells.front().x, maxX = minX, minY = cells.front().y, maxY = minY;
  for (const Cell& c : cells) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // Both end cells belong to the board, hence the + 1: columns -2 to 4 make 7. Cells that no word
  // covers keep their empty string.
  std::vector<std::vector<std::string>> grid(static_cast<size_t>(maxY - minY + 1),
                                             std::vector<std::string>(static_cast<size_t>(maxX - minX + 1)));
  // Subtracting the smallest coordinates moves the board to index 0, so x = -2 becomes column 0.
  // Crossing words write their shared cell twice.
  for (const Cell& c : cells)
    grid[static_cast<size_t>(c.y - minY)][static_cast<size_t>(c.x - minX)] = std::string(1, c.letter);
  auto board = MakeAttr<AttrList>();
  for (const auto& row : grid) {
    auto line = MakeAttr<AttrList>();
    for (const auto& cell : row) line->AddValue(cell);
    board->Add(line);
  }
  return board;
}

// A missing node or one that is no list gives an empty result, which the caller reports as an
// error; entries that are no plain value are skipped.
std::vector<std::string> Words(const AttrDic& question) {
  std::vector<std::string> words;
  const AttrPtr<Attr> node = question.Get("words");
  if (!node || !node->IsList()) return words;
  const auto list = node->AsList();
  for (const auto& entry : *list)
    if (entry && entry->IsValue()) words.push_back(Upper(entry->AsValue()->ToString()));
  return words;
}

}  // namespace

void LayOutTriviaQuestions(const std::string& triviaFile, AttrDic& config) {
  const AttrPtr<Attr> doc = JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(triviaFile));
  if (!doc || !doc->IsDic()) throw Engyn::InvalidOperationError(triviaFile + ": not a dictionary");
  const AttrDic& source = *doc->AsDic();
  const std::string tableName = source.GetValue("table")->ToString();
  AttrPtr<Attr> table = config.Get(tableName);
  if (!table || !table->IsDic())
    throw Engyn::InvalidOperationError(triviaFile + ": the configuration has no table \"" + tableName + "\"");
  const int32_t seed = source.GetValue("seed")->ToInt();
  const int32_t columns = source.GetValue("board_columns")->ToInt();
  const int32_t rows = source.GetValue("board_rows")->ToInt();
  auto tab = MakeAttr<AttrDic>();
  const AttrPtr<Attr> questionsNode = source.Get("questions");
  const auto questions =
      questionsNode && questionsNode->IsList() ? questionsNode->AsList() : MakeAttr<AttrList>();
  // Counts from 1 and also goes up for skipped entries, so it is the position in the list. It
  // serves as level_id and as seed offset: with seed 100 the third question draws from 103, and
  // moving a question changes its board.
  int32_t index = 0;
  // The generator draws from the engine's random generator: one seed a question, so a question's
  // board stays when others change.
  EngineSeedScope seeds;
  for (const auto& entry : *questions) {
    ++index;
    if (!entry || !entry->IsDic()) continue;
    const AttrDic& question = *entry->AsDic();
    const std::string key = question.GetValue("key")->ToString();
    const std::vector<std::string> words = Words(question);
    // Set right before the generator runs, so that draws made for the question before do not carry
    // over.
    Engyn::Random::InitState(seed + index);
    const std::vector<CrossWord> laid =
        words.empty() ? std::vector<CrossWord>() : CrossWordGenerator::Generate(words, columns, rows, {});
    // The layout is taken only when every word was placed; a partial board is refused instead of
    // stored.
    if (laid.size() != words.size() || words.empty())
      throw Engyn::InvalidOperationError("trivia question \"" + key + "\": its words fit no board");
    auto data = MakeAttr<AttrDic>();
    auto letters = MakeAttr<AttrList>();
    for (const auto& letter : WheelLetters(words)) letters->AddValue(letter);
    data->Set("letters", letters);
    data->Set("board", Board(laid));
    auto row = MakeAttr<AttrDic>();
    row->SetValue("level_id", index);
    row->SetValue("trivia_difficulty", question.GetValue("difficulty")->ToInt());
    row->SetValue("question", key);
    row->SetValue("time", question.GetValue("time")->ToInt());
    row->Set("data", data);
    tab->Set(key, row);
  }
  table->AsDic()->Set(source.GetValue("tab")->ToString(), tab);
}
