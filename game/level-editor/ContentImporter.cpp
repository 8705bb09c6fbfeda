#include "game/level-editor/ContentImporter.hpp"

#include <unordered_set>

#include "framework/io/FileUtils.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"

using Lanternfold::IO::FileUtils;

bool ContentImporter::IsAcceptedWord(const std::string& word) {
  if (word.size() < size_t(LevelEditorBoard::KMinWordSize) ||
      word.size() > size_t(LevelEditorBoard::KMaxWordSize))
    return false;
  for (char c : word)
    if (c < 'a' || c > 'z') return false;
  return true;
}

std::vector<std::string> ContentImporter::ReadLines(const std::string& path) {
  const std::string text = FileUtils::ReadAllText(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    size_t b = 0;
    while (b < line.size() && (line[b] == ' ' || line[b] == '\t')) ++b;
    lines.push_back(line.substr(b));
    start = end + 1;
  }
  return lines;
}

ContentImporter::Counts ContentImporter::Build(const std::vector<std::string>& smallList,
                                               const std::vector<std::string>& fullList,
                                               const std::vector<std::string>& blocklist,
                                               std::string& wordFreqText, std::string& bonusText) {
  Counts counts;
  const std::unordered_set<std::string> blocked(blocklist.begin(), blocklist.end());
  std::unordered_set<std::string> seen;
  wordFreqText.clear();
  bonusText.clear();
  for (const auto& word : smallList) {
    if (!IsAcceptedWord(word) || !seen.insert(word).second) continue;
    if (blocked.count(word)) {
      ++counts.Blocked;
      continue;
    }
    wordFreqText += word + " " + kFrequency + "\n";
    ++counts.Words;
  }
  for (const auto& word : fullList) {
    if (!IsAcceptedWord(word) || !seen.insert(word).second) continue;
    if (blocked.count(word)) {
      ++counts.Blocked;
      continue;
    }
    bonusText += word + "\n";
    ++counts.BonusWords;
  }
  return counts;
}

ContentImporter::Counts ContentImporter::Import(const std::string& smallListPath,
                                                const std::string& fullListPath,
                                                const std::string& blocklistPath,
                                                const std::string& dictionariesFolder,
                                                const std::string& language) {
  std::string wordFreqText, bonusText;
  const Counts counts = Build(ReadLines(smallListPath), ReadLines(fullListPath), ReadLines(blocklistPath),
                              wordFreqText, bonusText);
  FileUtils::CreateDirectory(dictionariesFolder);
  FileUtils::WriteAllText(dictionariesFolder + "/" + language + "_wordFreq.txt", wordFreqText);
  FileUtils::WriteAllText(dictionariesFolder + "/" + language + "_bonus_words.txt", bonusText);
  return counts;
}
