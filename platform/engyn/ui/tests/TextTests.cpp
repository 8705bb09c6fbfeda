// Labels measured with the fixed metrics (size 20: 11 per code point, lines 24 high), the
// rich-text subset, link hit tests and font resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engyn/assets/Font.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// Each test starts with an empty label of size 20 in a 100 x 100 rectangle at the canvas's centre.
// Tests that depend on the box resize it through Size and read the result back through Lines.
struct TextFixture : testing::Test {
  HeadlessHost host;
  Ref<Canvas> canvas;
  Ref<TextLabel> label;
  TextFixture() {
    RegisterTypes();
    canvas = MakeCanvas("C");
    label = MakeRect("Label", canvas->GetTransform(), {100, 100})->GetSceneObject().AddComponent<TextLabel>();
    label->SetFontSize(20);
  }
  void Size(float w, float h) { label->GetRectTransform()->SetSizeDelta({w, h}); }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& l : label->Layout()->lines) out.push_back(l.text);
    return out;
  }
};

TEST_F(TextFixture, MeasuresAndWrapsAtSpacesOrBetweenCodePoints) {
  label->SetText("hello world");
  // Eleven code points of 11 each, the space included.
  EXPECT_FLOAT_EQ(label->PreferredWidth(), 121.f);
  Size(70, 100);
  // A width of 70 holds six code points (66), so the second word moves down. The space at the
  // break belongs to neither line.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hello", "world"}));
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 48.f);
  label->SetText("abcdefghij");
  Size(50, 100);
  // A word with no space to break at is cut after the code points that fit: four take 44, a fifth
  // would need 55.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"abcd", "efgh", "ij"}));
  label->SetText("a\n\nb");
  // The empty line between the two newlines counts as a line of its own.
  EXPECT_EQ(label->LineCount(), 3);
  label->SetWordWrapping(false);
  label->SetText("abcdefghij");
  EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(TextFixture, EllipsisAndTruncateCutWhatDoesNotFit) {
  label->SetText("hello world");
  label->SetWordWrapping(false);
  label->SetOverflowMode(TextLabel::Overflow::Ellipsis);
  Size(70, 100);
  // The ellipsis needs room too: five letters and the mark take 66 of the 70, and one more letter
  // would make 77.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"hello\u2026"}));
  label->SetWordWrapping(true);
  label->SetText("one two six ten");
  Size(40, 50);  // two lines of 24 fit, four are needed
  // Each line holds three code points (33 of 40). The last visible line gives up its final letter
  // so that the mark fits within the width.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "tw\u2026"}));
  label->SetOverflowMode(TextLabel::Overflow::Truncate);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(TextFixture, AutoSizeFindsTheLargestWholeSizeThatFits) {
  label->SetText("abcd");
  label->SetWordWrapping(false);
  label->SetAutoSize(true);
  label->SetFontSizeRange(10, 80);
  Size(110, 100);
  // Width grows with size at 0.55 per code point, so four of them at size 50 take exactly 110.
  // Their height there, 60, leaves the width as the limit.
  EXPECT_FLOAT_EQ(label->EffectiveFontSize(), 50.f);
  label->SetFontSizeRange(30, 12);  // a maximum below the minimum: the minimum
  EXPECT_FLOAT_EQ(label->EffectiveFontSize(), 30.f);
}

// Box widths against texts, with and without auto-size (size 20, range 10 to 20): lines break at
// spaces, and inside a word only when that word is wider than the box at the smallest size.
TEST_F(TextFixture, WrapsAtWordBoundariesAndAutoSizeShrinksRatherThanSplitAWord) {
  struct Case {
    std::string text;
    float width, height;
    bool autoSize;
    float size;
    std::vector<std::string> lines;
  };
  using L = std::vector<std::string>;
  // Expected sizes follow from 0.55 of the size per code point and 1.2 per line. Ten letters at 14
  // take 77 of 80, while 15 would need 82.5. "Leave" at 18 takes 49.5 of 50. At the minimum of 10,
  // nine letters take 49.5, so the tenth wraps. A box 12 high holds one line of size 10 at most.
  const std::vector<Case> cases = {
      {"hello", 70, 100, false, 20, L{"hello"}},
      {"hello world", 140, 100, false, 20, L{"hello world"}},
      {"hello world", 70, 100, false, 20, L{"hello", "world"}},
      {"one two three", 90, 100, false, 20, L{"one two", "three"}},
      {"abcdefghij", 50, 100, false, 20, L{"abcd", "efgh", "ij"}},  // wider than the box
      {"go abcdefghij", 50, 100, false, 20, L{"go", "abcd", "efgh", "ij"}},
      {"", 50, 100, false, 20, L{}},
      {"hello world", 70, 100, true, 20, L{"hello", "world"}},
      {"one two three", 60, 100, true, 20, L{"one", "two", "three"}},
      {"abcdefghij", 80, 100, true, 14, L{"abcdefghij"}},  // shrinks instead of splitting
      {"Leave now", 50, 100, true, 18, L{"Leave", "now"}},
      {"abcdefghij", 50, 100, true, 10, L{"abcdefghi", "j"}},  // too wide even at the minimum
      {"hello", 200, 12, true, 10, L{"hello"}},                // the height decides
      {"", 50, 100, true, 20, L{}},
  };
  label->SetFontSizeRange(10, 20);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width) + (c.autoSize ? " auto-size" : ""));
    // The label is shared by all cases, so size, mode, text and box are set anew for each one.
    label->SetFontSize(20);
    label->SetAutoSize(c.autoSize);
    label->SetText(c.text);
    Size(c.width, c.height);
    EXPECT_FLOAT_EQ(label->EffectiveFontSize(), c.size);
    EXPECT_EQ(Lines(), c.lines);
    // Whatever the break or size chosen, no line may be wider than the box. The small slack covers
    // float rounding.
    for (const auto& line : label->Layout()->lines) EXPECT_LE(line.box.width, c.width + 1e-3f) << line.text;
  }
}

TEST_F(TextFixture, AlignmentPlacesTheBlockInTheRectangle) {
  label->SetText("ab");  // 22 x 24 in a rectangle from -50 to 50
  struct Case {
    int alignment;
    float x, y;
  } cases[] = {{0, -50, 26}, {4, -11, -12}, {8, 28, -50}};
  // The box's y is its lower edge, with y pointing up. Alignment 0 is top left, so y is 50 - 24 =
  // 26. Alignment 4 centres the block at half its size below and left of zero. Alignment 8 is
  // bottom right, so x is 50 - 22 = 28.
  for (const Case& c : cases) {
    label->SetAlignment(c.alignment);
    const Rect box = label->Layout()->lines.at(0).box;
    EXPECT_FLOAT_EQ(box.x, c.x) << c.alignment;
    EXPECT_FLOAT_EQ(box.y, c.y) << c.alignment;
  }
}

TEST_F(TextFixture, SizeZeroOrBelowDrawsNothingAndMeasuresZero) {
  label->SetText("abc");
  // NaN is included because it compares false with everything, so a plain "not above zero" test
  // written as size <= 0 would let it through.
  for (float size : {0.f, -3.f, NAN}) {
    label->SetFontSize(size);
    EXPECT_EQ(label->LineCount(), 0);
    EXPECT_FLOAT_EQ(label->PreferredWidth(), 0.f);
    EXPECT_FLOAT_EQ(label->PreferredHeight(), 0.f);
  }
}

TEST_F(TextFixture, FindsTheLinkAtAScreenPoint) {
  Size(200, 100);
  // Tags take no width: "ab" fills 22 from the left edge at -100, which puts the linked text at
  // -78.
  label->SetText("ab<link=\"go\">cd</link> ef");
  host.Step();  // the overlay canvas covers the screen around its centre
  const Vector2 centre = testkit::ScreenPointOf(*label->GetRectTransform());
  // 'c' spans x -78..-67 and y 26..50 in the label.
  EXPECT_EQ(label->FindLinkAt(centre + Vector2{-72, 40}, nullptr), std::optional<std::string>("go"));
  // This point falls on the 'a' before the link, and the next one lies below the line of text.
  EXPECT_EQ(label->FindLinkAt(centre + Vector2{-95, 40}, nullptr), std::nullopt);
  EXPECT_EQ(label->FindLinkAt(centre + Vector2{-72, -40}, nullptr), std::nullopt);
}

TEST_F(TextFixture, SpritesDrawFromTheSheetOrAsAPlaceholderBox) {
  Ref<Texture2D> tex = Texture2D::Create(20, 20, "sheet");
  // The sheet holds one sprite, so index 0 finds it and index 5 has to become a placeholder.
  label->SetSpriteSheet({Sprite::Create(tex, Rect(0, 0, 20, 20), {0.5f, 0.5f})});
  label->SetText("<sprite=0><sprite=5 tint=1>");
  auto data = label->Layout();
  ASSERT_EQ(data->glyphs.size(), 2u);
  EXPECT_TRUE(data->glyphs[0].sprite);
  EXPECT_TRUE(data->glyphs[1].placeholder);
  EXPECT_FLOAT_EQ(data->glyphs[1].box.width, 20.f);
  host.Step();
  ASSERT_FALSE(host.GetDrawList().commands.empty());
  // Two quads of four vertices: the placeholder is drawn as well as the sprite.
  EXPECT_EQ(host.GetDrawList().commands.back().vertexCount, 8u);
}

TEST_F(TextFixture, AColourChangeReachesTheDrawnGlyphs) {
  label->SetText("a<color=#ff000080>b</color>");
  host.Step();
  // The first step has already drawn the text in the old colour, so this only passes if the change
  // reaches geometry that exists. The second glyph has an alpha of its own from its tag, and the
  // label's zero must still win.
  label->SetColor(Color(1.f, 1.f, 1.f, 0.f));  // a fade to nothing
  host.Step();
  auto data = label->Layout();
  ASSERT_EQ(data->glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(data->glyphs[0].color.a, 0.f);
  EXPECT_FLOAT_EQ(data->glyphs[1].color.a, 0.f);
  ASSERT_FALSE(host.GetDrawList().commands.empty());
  const auto& drawn = host.GetDrawList();
  const auto& command = drawn.commands.back();
  // Vertices of all commands share one array, so the command's own start at firstVertex.
  for (uint32_t i = 0; i < command.vertexCount; ++i)
    EXPECT_EQ(drawn.vertices[command.firstVertex + i].color.a, 0) << i;
}

struct RichCase {
  const char* input;
  const char* plain;
};
class RichTextTable : public testing::TestWithParam<RichCase> {};
// Runs once per row of the table below and compares only the text left over, not the styles.
TEST_P(RichTextTable, StripsTagsAndKeepsWhatIsNotATag) {
  EXPECT_EQ(RichText::Parse(GetParam().input).PlainText(), GetParam().plain);
}
// The rows cover tags closed in the wrong order, tags left open, and angle brackets that form no
// tag and so stay in the text. A known tag with a bad value, such as <size=abc>, is still removed.
// In "x<<b>y" the first bracket is text and the second opens a tag.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextTable,
    testing::Values(RichCase{"<b>bold</b> x", "bold x"}, RichCase{"<b><i>x</b>y</i>", "xy"},
                    RichCase{"<b>unclosed", "unclosed"}, RichCase{"<u>under</u>", "under"},
                    RichCase{"a < b > c", "a < b > c"}, RichCase{"<3 love", "<3 love"}, RichCase{"<b", "<b"},
                    RichCase{"<>", "<>"}, RichCase{"x<<b>y", "x<y"},
                    RichCase{"<color=#zz0000>red</color>", "red"}, RichCase{"<size=abc>s</size>", "s"},
                    RichCase{"<link=\"a b\">l</link>", "l"}, RichCase{"<sprite=1>!", "!"}));

TEST(RichText, StylesFollowTheTags) {
  // The five characters left are a to e at indices 0 to 4, each carrying the style in force where
  // it stood.
  RichText t = RichText::Parse("<b>a<i>b</i></b><color=red>c</color><size=30>d</size><color=#zz>e");
  ASSERT_EQ(t.chars.size(), 5u);
  EXPECT_TRUE(t.chars[0].bold && !t.chars[0].italic);
  EXPECT_TRUE(t.chars[1].bold && t.chars[1].italic);
  EXPECT_TRUE(t.chars[2].hasColor && t.chars[2].color == Color::red());
  EXPECT_FALSE(t.chars[2].bold);
  EXPECT_FLOAT_EQ(t.chars[3].size, 30.f);
  EXPECT_FALSE(t.chars[4].hasColor);  // a colour that does not parse is ignored
  // With false as the second argument tags are not read, so the first character is the '<' itself
  // and has no style.
  EXPECT_FALSE(RichText::Parse("<b>x", false).chars[0].bold);
  EXPECT_EQ(RichText::Parse("<b>x", false).PlainText(), "<b>x");
}

TEST(RichText, TenThousandTagsParseInOnePassAndTheStackIsCapped) {
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "<b>";
  many += "x";
  for (int i = 0; i < 10000; ++i) many += "</b>";
  many += "y";
  // The closing tags match the opening ones in number, so 'y' must come out plain even though far
  // more tags were opened than a capped stack holds.
  RichText t = RichText::Parse(many);
  ASSERT_EQ(t.PlainText(), "xy");
  EXPECT_TRUE(t.chars[0].bold);
  EXPECT_FALSE(t.chars[1].bold);
}

TEST(Fonts, FaceNamesArePlainFileNames) {
  Ref<Font> f = Font::FromJson(R"({"regular": "A.ttf", "bold": "A-Bold.ttf"})", "A", "A.font.json");
  // Only two faces are named, so a missing one falls back: bold italic to the bold file, italic to
  // the regular one.
  EXPECT_EQ(f->FaceFile(Font::BoldItalic), "A-Bold.ttf");
  EXPECT_EQ(f->FaceFile(Font::Italic), "A.ttf");
  // Rejected in turn: names with a directory or a backslash, "..", a missing regular face, a value
  // that is not a string, an unknown key, an array in place of an object, and broken JSON.
  for (const char* bad :
       {R"({"regular": "../x.ttf"})", R"({"regular": "fonts/x.ttf"})", R"({"regular": "x\\y.ttf"})",
        R"({"regular": ".."})", R"({"bold": "x.ttf"})", R"({"regular": 3})", R"({"other": "x"})", "[]", "{"})
    EXPECT_THROW(Font::FromJson(bad, "x", "x.font.json"), SerializationError) << bad;
}

TEST(Fonts, TheShippedDefaultFontLoads) {
  HeadlessHost host;
  // The root is set before loading so that the default font is looked for in the source tree,
  // whatever the working directory is.
  Resources::SetRoot(std::filesystem::path(MG_SOURCE_DIR) / "content" / Resources::FolderName);
  Ref<Font> f = Resources::Load<Font>(Font::DefaultPath);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->FaceFile(Font::Regular), "DejaVuSans.ttf");
}

}  // namespace
