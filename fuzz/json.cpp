// The JSON readers: the string path, the byte path, the stream path and the token reader. Only
// their documented failures may escape, the byte and stream paths agree, what the writer writes
// reads back to the same text, and the same tree built through the setters is written the same.
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrString.hpp"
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

// The same tree made again through the containers' setters, as a program builds one.
AttrPtr<Attr> Rebuilt(const AttrPtr<Attr>& a) {
  if (a && a->IsDic()) {
    AttrPtr<AttrDic> d = MakeAttr<AttrDic>();
    for (const auto& [key, node] : *a->AsDic()) {
      if (node && node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::STRING)
        d->SetValue(key, std::string(node->AsValue()->ToString()));
      else
        d->Set(key, Rebuilt(node));
    }
    return d;
  }
  if (a && a->IsList()) {
    AttrPtr<AttrList> l = MakeAttr<AttrList>();
    for (const auto& node : *a->AsList()) {
      if (node && node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::STRING)
        l->AddValue(std::string(node->AsValue()->ToString()));
      else
        l->Add(Rebuilt(node));
    }
    return l;
  }
  return a ? a->Clone() : nullptr;
}

// A tree built through the setters is written as the parsed one, and a text of any bytes set through
// them as the same text in a node.
void BuiltTheSame(const AttrPtr<Attr>& tree, const std::string& text) {
  JsonAttrSerializer writer;
  if (tree && !tree->IsValue())
    FuzzCheck(writer.SerializeString(Rebuilt(tree)) == writer.SerializeString(tree),
              "a tree built through the setters is written differently");
  AttrPtr<AttrList> l = MakeAttr<AttrList>();
  l->AddValue(text);
  FuzzCheck(writer.SerializeString(l) == "[" + writer.SerializeString(MakeAttr<AttrString>(text)) + "]",
            "a text set through a setter is written differently");
}

// The tree's text as ToString writes it, read through the public API as game code reads it; every
// other node read is held, so reads give nodes that outlive their containers and the document.
void Walk(const AttrPtr<Attr>& a, std::vector<AttrPtr<Attr>>& held, std::string& out) {
  if (!a) return;
  if (held.size() % 2 == 0 || out.size() % 3 == 0) held.push_back(a);
  if (a->IsDic()) {
    out += '{';
    bool first = true;
    for (const auto& [key, node] : *a->AsDic()) {
      if (!first) out += ", ";
      first = false;
      out += key;
      out += " = ";
      Walk(node, held, out);
    }
    out += '}';
  } else if (a->IsList()) {
    out += '[';
    bool first = true;
    for (const auto& node : *a->AsList()) {
      if (!first) out += ',';
      first = false;
      Walk(node, held, out);
    }
    out += ']';
  } else {
    a->AsValue()->AppendToStringBuilder(out);
  }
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
    BuiltTheSame(tree, text);
    if (tree) {
      std::vector<AttrPtr<Attr>> held;
      std::string walked, again;
      Walk(tree, held, walked);
      FuzzCheck(walked == tree->ToString(), "a walk through the reads differs from the tree's text");
      Walk(tree, held, again);
      FuzzCheck(again == walked, "a second walk differs from the first");
      const std::string written = writer.SerializeString(tree);
      tree = nullptr;
      std::string later;
      for (const auto& node : held) later += node ? node->ToString() : "";
      // The root is held first: the held nodes read past their document as before it went.
      FuzzCheck(later.compare(0, walked.size(), walked) == 0, "a held node changed with its document");
      FuzzCheck(written == bytes.text, "a walk changed the written text");
    }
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
