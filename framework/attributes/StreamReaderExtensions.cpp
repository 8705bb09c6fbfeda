/*
 * Turns the tokens of a stream reader into attribute trees and reads single tokens as typed
 * values. The parse methods expect the reader to stand on the element's first token already and
 * leave it on the last one, so the caller does the next Read. Each object or array parsed from
 * outside gets its own StreamBuilder, which recurses for nested containers over shared stacks,
 * while a lone scalar becomes a node directly. The number getters take a matching token as it is
 * and send other types through text and a parser, with the default as fallback.
 */
#include "framework/attributes/StreamReaderExtensions.hpp"

#include <bit>
#include <vector>

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

AttrPtr<Attr> StreamReaderExtensions::ParseElement(IStreamReader& reader) {
  switch (reader.Token()) {
    case StreamToken::None:
      return nullptr;
    case StreamToken::ObjectStart:
      return ParseObject(reader);
    case StreamToken::ArrayStart:
      return ParseArray(reader);
    default:
      return ParseValue(reader);
  }
}

namespace {

using Detail::AttrAccess;
using Detail::AttrSlot;

// Builds containers from tokens as the tree's own reader does: the children of the open containers
// wait on one stack (scalars and short texts inline, longer texts in a scratch buffer), and each
// container is made when it closes, in one block with its children and their texts.
class StreamBuilder {
 public:
  // When building succeeds, each container has cut the stack back to its own base, so this loop
  // finds nothing to release.
  ~StreamBuilder() {
    // After a failure: what the open containers had collected.
    for (AttrSlot& s : _slots) s.Release();
  }

  // Children lie above base as key, value, key, value. For {"a":1,"b":[2]} the stack holds a, 1, b
  // when the array starts with base 3; the array cuts back to 3 and its node is pushed there, so
  // four slots give count 2.
  AttrSlot Object(IStreamReader& reader) {
    const size_t base = _slots.size();
    const size_t textBase = _text.size();
    while (reader.Read() && reader.Token() != StreamToken::ObjectEnd) {
      if (reader.Token() != StreamToken::PropertyName)
        throw Engyn::SerializationError("Trying to parse object without property name.");
      _slots.push_back(TextSlot(std::get<std::string>(reader.Value())));
      reader.Read();
      _slots.push_back(Child(reader));
    }
    const size_t count = (_slots.size() - base) / 2;
    char* tail;
    // The text room is part of the dictionary's block, so it has to be summed before the block is
    // made. NewDic sets tail, where Settle then lays the first long text.
    AttrDic* dic = AttrAccess::NewDic(static_cast<uint32_t>(count), TextRoom(base), tail);
    const bool distinct = DistinctKeys(base, count);
    bool plain = true;
    // Pairs go in by order of arrival. One repeated key is enough to send all pairs of this
    // dictionary through Put.
    for (size_t i = base; i < _slots.size(); i += 2) {
      AttrSlot key = Settle(_slots[i], tail);
      AttrSlot value = Settle(_slots[i + 1], tail);
      plain = plain && value.GetTag() != AttrSlot::kNode;
      if (distinct)
        AttrAccess::Fill(*dic, key, value);
      else
        AttrAccess::Put(*dic, key, value);
    }
    // Plain means that no child is a node slot, so an empty container counts as plain too.
    if (plain) AttrAccess::MarkPlain(*dic);
    // The container holds the children now, so their slots are dropped without Release; left on
    // the stack, they would be released a second time by the destructor. Cutting the text back to
    // textBase leaves the offsets of the outer containers' pending texts valid.
    _slots.resize(base);
    _text.resize(textBase);
    return AttrSlot::AdoptNode(dic);
  }

  // Works as Object does, with one slot for a child instead of two and no keys to compare.
  AttrSlot Array(IStreamReader& reader) {
    const size_t base = _slots.size();
    const size_t textBase = _text.size();
    while (reader.Read() && reader.Token() != StreamToken::ArrayEnd) _slots.push_back(Child(reader));
    char* tail;
    AttrList* list = AttrAccess::NewList(static_cast<uint32_t>(_slots.size() - base), TextRoom(base), tail);
    bool plain = true;
    for (size_t i = base; i < _slots.size(); ++i) {
      AttrSlot item = Settle(_slots[i], tail);
      plain = plain && item.GetTag() != AttrSlot::kNode;
      AttrAccess::Fill(*list, item);
    }
    if (plain) AttrAccess::MarkPlain(*list);
    _slots.resize(base);
    _text.resize(textBase);
    return AttrSlot::AdoptNode(list);
  }

 private:
  // Keeps an offset and a length for a longer text rather than a pointer, because _text may move
  // in memory as it grows. The form depends on the length alone, so equal texts get the same form,
  // which DistinctKeys relies on.
  AttrSlot TextSlot(const std::string& text) {
    if (text.size() <= AttrSlot::kInlineTextMax || text.size() > UINT32_MAX) return AttrSlot::Text(text);
    const size_t at = _text.size();
    _text += text;
    return AttrSlot::Pending(at, static_cast<uint32_t>(text.size()));
  }

  // The child at the current token: scalars stay inline (no node each).
  AttrSlot Child(IStreamReader& reader) {
    const AttrObject& v = reader.Value();
    switch (reader.Token()) {
      case StreamToken::Int:
        return AttrSlot::Int(std::get<int32_t>(v));
      case StreamToken::Long:
        return AttrSlot::Long(std::get<int64_t>(v));
      case StreamToken::Double:
        return AttrSlot::Double(std::get<double>(v));
      case StreamToken::String:
        return TextSlot(std::get<std::string>(v));
      case StreamToken::Boolean:
        return AttrSlot::Bool(std::get<bool>(v));
      case StreamToken::Null:
        return AttrSlot::Empty();
      case StreamToken::ObjectStart:
        return Object(reader);
      case StreamToken::ArrayStart:
        return Array(reader);
      case StreamToken::None:
        return AttrSlot::Null();
      default:
        // What is left here is PropertyName, ObjectEnd and ArrayEnd. ParseValue has no case for
        // them either, so this ends in its SerializationError, for example when an object closes
        // right after a property name.
        return AttrSlot::AdoptNode(StreamReaderExtensions::ParseValue(reader).Detach());
    }
  }

  // The view points into _text and holds only until the next append. Closing a container appends
  // nothing, so views are usable during that phase.
  std::string_view PendingText(const AttrSlot& s) const {
    return std::string_view(_text).substr(s.PendingOffset(), s.PendingLength());
  }
  std::string_view KeyText(const AttrSlot& s) const {
    return s.GetTag() == AttrSlot::kPending ? PendingText(s) : s.TextView();
  }
  // Counts just the pending slots of the container being closed; nested containers already carry
  // their texts in their own blocks. The condition has to match the one in Settle, or the block
  // would have the wrong size.
  size_t TextRoom(size_t base) const {
    size_t room = 0;
    for (size_t i = base; i < _slots.size(); ++i)
      if (_slots[i].GetTag() == AttrSlot::kPending) room += AttrSlot::TextRoom(_slots[i].PendingLength());
    return room;
  }
  // A child as its container's block holds it: pending texts moved in.
  AttrSlot Settle(const AttrSlot& s, char*& tail) const {
    if (s.GetTag() != AttrSlot::kPending) return s;
    // The slot must be made from tail before tail moves on, since it refers to the start of its
    // text.
    AttrSlot settled = AttrSlot::BlockText(tail);
    tail += AttrSlot::LayOutText(tail, PendingText(s));
    return settled;
  }

  // Whether the `count` keys from `base` differ, so they need no lookup on insertion.
  bool DistinctKeys(size_t base, size_t count) {
    if (count <= 16) {
      // One of 64 bits per key: keys with different bits differ, so most need no comparison.
      uint64_t seen = 0;
      for (size_t i = 0; i < count; ++i) {
        const AttrSlot& key = _slots[base + 2 * i];
        // The result picks a bit of a 64-bit word, so both shifts have to leave a number from 0 to
        // 63.
        const uint64_t mix = key.GetTag() <= AttrSlot::kInlineTextMax ? key.WordMix() >> 58
                                                                      : Detail::TextHash(KeyText(key)) >> 26;
        const uint64_t bit = uint64_t{1} << mix;
        // A bit already set only hints at a duplicate, so the key is compared with all the keys
        // before it.
        if (seen & bit) {
          for (size_t j = 0; j < i; ++j)
            if (KeyText(_slots[base + 2 * j]) == KeyText(key)) return false;
        }
        seen |= bit;
      }
      return true;
    }
    // The table size is a power of two and at least twice the count, so a probe always meets a
    // free entry and stops. For 17 keys bit_ceil(34) is 64 and the mask 63.
    const size_t mask = std::bit_ceil(2 * count) - 1;
    _table.assign(mask + 1, 0);
    for (size_t i = 0; i < count; ++i) {
      const std::string_view key = KeyText(_slots[base + 2 * i]);
      size_t at = Detail::TextHash(key) & mask;
      for (; _table[at]; at = (at + 1) & mask)
        if (KeyText(_slots[base + 2 * (_table[at] - 1)]) == key) return false;
      // Stores the key's position plus one, because 0 marks a free entry: key 0 is stored as 1.
      _table[at] = static_cast<uint32_t>(i + 1);
    }
    return true;
  }

  // One stack for all open containers; each owns the slots from its base up to the base of the
  // next.
  std::vector<AttrSlot> _slots;
  std::string _text;
  // Kept between containers to reuse its memory; DistinctKeys clears it before use.
  std::vector<uint32_t> _table;
};

}  // namespace

// Object begins with a Read, so ObjectStart must be the current token or the first child would be
// lost. The node's ownership passes from the slot to the returned pointer.
AttrPtr<AttrDic> StreamReaderExtensions::ParseObject(IStreamReader& reader) {
  StreamBuilder builder;
  return AttrPtr<AttrDic>::Adopt(static_cast<AttrDic*>(builder.Object(reader).NodePtr()));
}

AttrPtr<AttrList> StreamReaderExtensions::ParseArray(IStreamReader& reader) {
  StreamBuilder builder;
  return AttrPtr<AttrList>::Adopt(static_cast<AttrList*>(builder.Array(reader).NodePtr()));
}

// The value must hold the type that the token names; otherwise std::get throws
// std::bad_variant_access.
AttrPtr<AttrValue> StreamReaderExtensions::ParseValue(IStreamReader& reader) {
  const AttrObject& v = reader.Value();
  switch (reader.Token()) {
    case StreamToken::Int:
      return MakeAttr<AttrInt>(std::get<int32_t>(v));
    case StreamToken::Long:
      return MakeAttr<AttrLong>(std::get<int64_t>(v));
    case StreamToken::Double:
      return MakeAttr<AttrDouble>(std::get<double>(v));
    case StreamToken::String:
      return MakeAttr<AttrString>(std::get<std::string>(v));
    case StreamToken::Boolean:
      return MakeAttr<AttrBool>(std::get<bool>(v));
    case StreamToken::Null:
      return MakeAttr<AttrEmpty>();
    default:
      throw Engyn::SerializationError("Unsupported attr value.");
  }
}

// Counts both kinds of container in one depth. For [1,{"a":2}] it goes 1, 2, 1, 0 and the reader
// stops on the closing ArrayEnd.
void StreamReaderExtensions::SkipElement(IStreamReader& reader) {
  StreamToken t = reader.Token();
  if (t != StreamToken::ObjectStart && t != StreamToken::ArrayStart) return;
  int depth = 1;
  while (depth > 0 && reader.Read()) {
    t = reader.Token();
    if (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart)
      ++depth;
    else if (t == StreamToken::ObjectEnd || t == StreamToken::ArrayEnd)
      --depth;
  }
}

// Nested objects are consumed whole by SkipElement, so the first ObjectEnd seen here belongs to
// the enclosing object. Property names and scalars pass one token at a time.
void StreamReaderExtensions::SkipToObjectEnd(IStreamReader& reader) {
  while (reader.Read() && reader.Token() != StreamToken::ObjectEnd) SkipElement(reader);
}

namespace {
// The token's value as text in the device format, which the typed getters parse: a token of another
// type reads as its text does (the string "12" as 12, the double 1.5 as no int); nothing for none.
bool ValueText(IStreamReader& reader, std::string& out) {
  const AttrObject& v = reader.Value();
  // The cases follow the order of the alternatives in AttrObject and must change together with it.
  switch (v.index()) {
    case 0:
      return false;
    case 1:
      out = std::get<std::string>(v);
      return true;
    case 2:
      out = Engyn::BoolText(std::get<bool>(v));
      return true;
    case 3:
      out = Detail::IntegerText(std::get<int32_t>(v));
      return true;
    case 4:
      out = Detail::IntegerText(std::get<int64_t>(v));
      return true;
    case 5:
      out = Detail::GeneralText(std::get<float>(v));
      return true;
    default:
      out = Detail::GeneralText(std::get<double>(v));
      return true;
  }
}

bool NoValue(IStreamReader& reader) {
  return reader.Token() == StreamToken::Null || reader.Value().index() == 0;
}
}  // namespace

int32_t StreamReaderExtensions::GetIntValue(IStreamReader& reader, int32_t defaultValue) {
  if (reader.Token() == StreamToken::Int) return std::get<int32_t>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  int32_t v = 0;
  // v counts only when the parser reports success, so a failed parse cannot pass on a partial
  // number.
  return Detail::ParseInteger(text, v) ? v : defaultValue;
}

int64_t StreamReaderExtensions::GetLongValue(IStreamReader& reader, int64_t defaultValue) {
  if (reader.Token() == StreamToken::Long) return std::get<int64_t>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  int64_t v = 0;
  return Detail::ParseInteger(text, v) ? v : defaultValue;
}

double StreamReaderExtensions::GetDoubleValue(IStreamReader& reader, double defaultValue) {
  if (reader.Token() == StreamToken::Double) return std::get<double>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  double v = 0;
  return Detail::ParseDeviceNumber(text, v) ? v : defaultValue;
}

// Only a Long is cast directly, which rounds large numbers: 16777217 becomes 16777216. Int and
// Double tokens go through text like the rest.
float StreamReaderExtensions::GetFloatValue(IStreamReader& reader, float defaultValue) {
  if (reader.Token() == StreamToken::Long) return static_cast<float>(std::get<int64_t>(reader.Value()));
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  float v = 0;
  return Detail::ParseDeviceNumber(text, v) ? v : defaultValue;
}

bool StreamReaderExtensions::GetBoolValue(IStreamReader& reader) {
  return reader.Token() == StreamToken::Boolean && std::get<bool>(reader.Value());
}

std::string StreamReaderExtensions::GetStringValue(IStreamReader& reader) {
  std::string text;
  // The result can be ignored, since text stays empty when there is no value.
  ValueText(reader, text);
  return text;
}

}  // namespace Lanternfold::Attributes
