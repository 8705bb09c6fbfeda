// The JSON readers: the string path, the byte path, the stream path and the token reader. Only
// their documented failures may escape, the byte and stream paths agree, and what the writer
// writes reads back to the same text.
#include <cstdint>
#include <span>
#include <sstream>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/JsonStreamReader.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Written text, or nothing when the parse failed.
struct Outcome {
  bool ok = false;
  std::string text;
};

void RoundTrip(JsonAttrParser& parser, const AttrPtr<Attr>& tree) {
  if (!tree) return;  // a second top-level element
  JsonAttrSerializer writer;
  const std::string first = writer.SerializeString(tree);
  AttrPtr<Attr> back;
  try {
    back = parser.ParseString(first);
  } catch (const Engyn::SerializationError&) {
    FuzzCheck(false, "written JSON does not read back");
  }
  FuzzCheck(static_cast<bool>(back), "written JSON reads back as more than one element");
  const std::string second = writer.SerializeString(back);
  if (second == first) return;
  // A double -0 is written "-0", which reads back as the integer 0: the one form that changes on
  // its first trip. From then on the text must hold.
  FuzzCheck(writer.SerializeString(parser.ParseString(second)) == second,
            "written JSON reads back to another text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  JsonAttrParser parser;
  JsonAttrSerializer writer;

  try {
    RoundTrip(parser, parser.ParseString(text));
  } catch (const Engyn::SerializationError&) {
  }

  Outcome bytes, stream;
  try {
    AttrPtr<Attr> tree = parser.Parse(std::span<const uint8_t>(data, size));
    bytes = {true, tree ? writer.SerializeString(tree) : "<none>"};
    RoundTrip(parser, tree);
  } catch (const Engyn::SerializationError&) {
  }
  try {
    std::istringstream in(text);
    AttrPtr<Attr> tree = parser.ParseStream(in);
    stream = {true, tree ? writer.SerializeString(tree) : "<none>"};
  } catch (const Engyn::SerializationError&) {
  }
  FuzzCheck(bytes.ok == stream.ok && bytes.text == stream.text, "byte and stream paths differ");

  try {
    JsonStreamReader reader(text);
    while (reader.Read()) {
    }
  } catch (const Engyn::FormatError&) {
  }
  return 0;
}
