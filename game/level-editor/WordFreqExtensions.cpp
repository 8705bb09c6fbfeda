/*
 * Maps words to numbers, checks their characters and compares their letter counts, working on code
 * points. The functions keep no state; the alphabet passed in decides what a character is worth
 * and whether it is valid.
 */
#include "game/level-editor/WordFreqExtensions.hpp"

#include <algorithm>

#include "framework/utils/TextCase.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/model/AlphabetConstraints.hpp"
#include "platform/engyn/core/Text.hpp"

namespace {

// HasInvalidChar rejects these before it asks the alphabet, so they are refused whatever the
// alphabet accepts.
constexpr char32_t kFilterChars[] = {U'0', U'1', U'2',      U'3',  U'4',     U'5',      U'6',
                                     U'7', U'8', U'9',      U'.',  U'-',     U'\u00AD', U'_',
                                     U'@', U'/', U'\u00BA', U'\'', U'\uFFFD'};

}  // namespace

// Each character is a digit in base Size + 2, the first being the most significant. With Size 26
// and CharacterOffset 96 the base is 28, and "ab" gives 1 * 28 + 2 = 30.
int64_t WordFreqExtensions::ComputeLongValue(std::string_view word, const AlphabetConstraints& alphabet) {
  // Lower-casing maps one code point to one, so it is done per character without a copy.
  const uint64_t base = static_cast<uint64_t>(static_cast<int64_t>(alphabet.Size) + 2);
  const int32_t limit = alphabet.Size + 2;
  uint64_t v = 0;
  size_t pos = 0;
  char32_t ch;
  while (pos < word.size()) {
    const unsigned char byte = static_cast<unsigned char>(word[pos]);
    if (byte < 0x80) {  // the common case, without the decoder and the case table
      ch = byte >= 'A' && byte <= 'Z' ? static_cast<char32_t>(byte + ('a' - 'A')) : byte;
      ++pos;
    } else {
      Engyn::Utf8::Next(word, pos, ch);
      ch = Lanternfold::Utils::TextCase::ToLower(ch);
    }
    int32_t code = static_cast<int32_t>(ch) - alphabet.CharacterOffset;
    // OtherChars are looked up only for codes at or past the base; entry 0 gets Size + 1, entry 1
    // gets Size, and so on downwards.
    if (!alphabet.OtherChars.empty() && code >= limit) {
      for (size_t i = 0; i < alphabet.OtherChars.size(); ++i) {
        if (ch == alphabet.OtherChars[i]) code = alphabet.Size + 1 - static_cast<int32_t>(i);
      }
    }
    // Unsigned arithmetic keeps the wrap defined for long words; a negative code is sign-extended
    // first.
    v = v * base + static_cast<uint64_t>(static_cast<int64_t>(code));
  }
  return static_cast<int64_t>(v);
}

bool WordFreqExtensions::HasInvalidChar(std::string_view word, const AlphabetConstraints& alphabet) {
  size_t pos = 0;
  char32_t ch;
  while (Engyn::Utf8::Next(word, pos, ch)) {
    if (std::find(std::begin(kFilterChars), std::end(kFilterChars), ch) != std::end(kFilterChars))
      return true;
    if (!alphabet.IsLetterValid(ch)) return true;
  }
  return false;
}

std::map<char32_t, int32_t> WordFreqExtensions::GetCharCount(std::string_view word) {
  std::map<char32_t, int32_t> counts;
  size_t pos = 0;
  char32_t ch;
  while (Engyn::Utf8::Next(word, pos, ch)) ++counts[ch];
  return counts;
}

std::string WordFreqExtensions::OrderLetters(std::string_view word) {
  std::u32string cps = Engyn::Utf8::ToCodePoints(word);
  // Sorts code points, since sorting bytes would tear multi-byte characters apart.
  std::sort(cps.begin(), cps.end());
  return Engyn::Utf8::FromCodePoints(cps);
}

bool WordFreqExtensions::CanBeGeneratedBy(const WordFreq& testWord, const WordFreq& masterWord) {
  // A quick exit: a longer word cannot fit.
  if (Engyn::Utf8::CodePointCount(testWord.Text) > Engyn::Utf8::CodePointCount(masterWord.Text)) return false;
  // "noon" fits "onion", which has two of both letters.
  for (const auto& [ch, count] : testWord.CharCount) {
    auto it = masterWord.CharCount.find(ch);
    if (it == masterWord.CharCount.end() || it->second < count) return false;
  }
  return true;
}
