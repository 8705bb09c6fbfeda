#include "framework/attributes/AttrSlot.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/base/Hashes.hpp"

namespace Lanternfold::Attributes::Detail {

namespace {

// The items of a list-like child: a list node or a leaf list.
struct ListView {
  const AttrSlot* items = nullptr;
  AttrSlot leaf = AttrSlot::Null();
  uint32_t count;

  explicit ListView(const AttrSlot& s) {
    if (const Attr* node = s.NodePtr()) {
      const auto* list = static_cast<const AttrList*>(node);
      items = AttrAccess::Items(*list);
      count = static_cast<uint32_t>(list->Count());
    } else {
      leaf = s;
      count = s.LeafCount();
    }
  }
  AttrSlot Item(uint32_t i) const { return items ? items[i] : leaf.LeafChild(i); }
};

// The members of a dictionary-like child: a dictionary node (freed places included) or a leaf.
struct DicView {
  const AttrEntry* entries = nullptr;
  const AttrDic* node;
  AttrSlot leaf = AttrSlot::Null();
  uint32_t size;

  explicit DicView(const AttrSlot& s) {
    node = static_cast<const AttrDic*>(s.NodePtr());
    if (node) {
      entries = AttrAccess::Entries(*node, size);
    } else {
      leaf = s;
      size = s.LeafCount();
    }
  }
  int32_t Count() const { return node ? node->Count() : static_cast<int32_t>(size); }
  bool Free(uint32_t i) const { return entries && entries[i].value.IsFree(); }
  AttrSlot Key(uint32_t i) const { return entries ? entries[i].key : leaf.LeafChild(2 * i); }
  AttrSlot Value(uint32_t i) const { return entries ? entries[i].value : leaf.LeafChild(2 * i + 1); }
  bool Find(std::string_view key, AttrSlot& value) const {
    if (node) {
      const AttrEntry* e = AttrAccess::Find(*node, key);
      if (e) value = e->value;
      return e != nullptr;
    }
    for (uint32_t i = 0; i < size; ++i) {
      if (Key(i).TextView() == key) {
        value = Value(i);
        return true;
      }
    }
    return false;
  }
};

}  // namespace

AttrSlot AttrSlot::HeapText(std::string_view text) {
  char* block = static_cast<char*>(::operator new(TextRoom(text.size())));
  LayOutText(block, text);
  return Make(kHeapText, static_cast<const char*>(block));
}

AttrSlot AttrSlot::TextCopy(std::string_view text, bool checked) {
  AttrSlot s = Text(text);
  if (checked && s.GetTag() == kHeapText) MarkChecked(const_cast<char*>(s.Load<const char*>()));
  return s;
}

AttrType AttrSlot::ChildType() const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->AttrType();
    case kLeafList:
      return AttrType::LIST;
    case kLeafDic:
      return AttrType::DICTIONARY;
    default:
      return AttrType::VALUE;
  }
}

Attr* AttrSlot::MaterializeLeaf(AttrArena* arena) const {
  // The leaf's bytes are copied as they are; its own children are then read from the copy.
  const char* from = LeafRangeStart();
  const size_t bytes = static_cast<size_t>(LeafRangeEnd() - from);
  const size_t leafAt = static_cast<size_t>(Load<const char*>() - from);
  const uint32_t n = LeafCount();
  char* tail;
  if (GetTag() == kLeafList) {
    AttrList* list = AttrAccess::NewList(n, bytes, tail, arena);
    std::memcpy(tail, from, bytes);
    const AttrSlot copy = Leaf(kLeafList, tail + leafAt);
    for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*list, copy.LeafChild(i));
    AttrAccess::MarkPlain(*list);
    return list;
  }
  AttrDic* dic = AttrAccess::NewDic(n, bytes, tail, arena);
  std::memcpy(tail, from, bytes);
  const AttrSlot copy = Leaf(kLeafDic, tail + leafAt);
  for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*dic, copy.LeafChild(2 * i), copy.LeafChild(2 * i + 1));
  AttrAccess::MarkPlain(*dic);
  return dic;
}

Attr* AttrSlot::MaterializeLeafInPlace(AttrArena* arena) const {
  // The leaf's slots become the node's children where they lie; each is made absolute in its place
  // (a relative reference is read before its own slot is written).
  char* leaf = const_cast<char*>(Load<const char*>());
  const uint32_t n = LeafCount();
  if (GetTag() == kLeafList) {
    auto* items = reinterpret_cast<AttrSlot*>(leaf + 8);
    AttrList* list = AttrAccess::ListOver(arena, items, n);
    for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*list, LeafChild(i));
    AttrAccess::MarkPlain(*list);
    return list;
  }
  auto* entries = reinterpret_cast<AttrEntry*>(leaf + 8);
  AttrDic* dic = AttrAccess::DicOver(arena, entries, n);
  for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*dic, LeafChild(2 * i), LeafChild(2 * i + 1));
  AttrAccess::MarkPlain(*dic);
  return dic;
}

AttrPtr<Attr> AttrSlot::Node(AttrArena* arena) {
  AttrPtr<Attr> made;
  const InArena in{arena};
  switch (GetTag()) {
    case kNull:
      return nullptr;
    case kNode:
      return AttrPtr<Attr>(Load<Attr*>());
    case kLeafList:
    case kLeafDic:
      // In a document's arena the leaf's bytes are the arena's too, and only this slot refers to
      // them: the node is laid over them. Elsewhere the leaf is copied into a block of its own.
      made = AttrPtr<Attr>::Adopt(arena ? MaterializeLeafInPlace(arena) : MaterializeLeaf());
      break;
    case kEmpty:
      made = MakeAttr<AttrEmpty>();
      break;
    case kBool:
      made = MakeAttr<AttrBool>(in, BoolValue());
      break;
    case kInt:
      made = MakeAttr<AttrInt>(in, IntValue());
      break;
    case kLong:
      made = MakeAttr<AttrLong>(in, LongValue());
      break;
    case kFloat:
      made = MakeAttr<AttrFloat>(in, FloatValue());
      break;
    case kDouble:
      made = MakeAttr<AttrDouble>(in, DoubleValue());
      break;
    case kBlockText:
      // A text in a block of the document's arena stays there: the node holds the arena.
      if (arena) {
        made = MakeAttr<AttrString>(in, ArenaText{TextView(), IsCheckedText()});
        break;
      }
      [[fallthrough]];
    default:
      made = IsCheckedText() ? MakeAttr<AttrString>(in, CheckedText{TextView()})
                             : MakeAttr<AttrString>(in, TextView());
      break;
  }
  Release();
  // The handle's reference and the slot's, set at once: no one else has seen the node.
  made->InitRefs(2);
  *this = AdoptNode(made.get());
  return made;
}

bool AttrSlot::GetScalar(ScalarRef& out) const {
  switch (GetTag()) {
    case kNode: {
      const Attr* node = Load<Attr*>();
      if (!node->IsValue()) return false;
      out = static_cast<const AttrValue*>(node)->Scalar();
      return true;
    }
    case kEmpty:
      out.type = AttrValueType::EMPTY;
      return true;
    case kBool:
      out.type = AttrValueType::BOOL;
      out.b = BoolValue();
      return true;
    case kInt:
      out.type = AttrValueType::INT;
      out.i = IntValue();
      return true;
    case kLong:
      out.type = AttrValueType::LONG;
      out.l = LongValue();
      return true;
    case kFloat:
      out.type = AttrValueType::FLOAT;
      out.f = FloatValue();
      return true;
    case kDouble:
      out.type = AttrValueType::DOUBLE;
      out.d = DoubleValue();
      return true;
    default:
      if (!IsText()) return false;
      out.type = AttrValueType::STRING;
      out.s = TextView();
      return true;
  }
}

AttrSlot AttrSlot::Clone() const {
  uint8_t t = GetTag();
  if (t == kHeapText || t == kBlockText) return TextCopy(TextView(), IsCheckedText());
  if (t == kLeafList || t == kLeafDic) return AdoptNode(MaterializeLeaf());
  if (t != kNode) return *this;
  const Attr* node = Load<Attr*>();
  if (!node->IsValue()) return AdoptNode(node->Clone().Detach());
  ScalarRef v = static_cast<const AttrValue*>(node)->Scalar();
  switch (v.type) {
    case AttrValueType::EMPTY:
      return Empty();
    case AttrValueType::STRING:
      return TextCopy(v.s, static_cast<const AttrString*>(node)->IsCheckedUtf8());
    case AttrValueType::BOOL:
      return Bool(v.b);
    case AttrValueType::INT:
      return Int(v.i);
    case AttrValueType::LONG:
      return Long(v.l);
    case AttrValueType::FLOAT:
      return Float(v.f);
    case AttrValueType::DOUBLE:
      return Double(v.d);
  }
  return Null();
}

bool AttrSlot::Equals(const AttrSlot& o) const {
  if (IsNull() || o.IsNull()) return IsNull() && o.IsNull();
  const AttrType type = ChildType();
  if (type != o.ChildType()) return false;
  if (type == AttrType::VALUE) {
    ScalarRef x, y;
    return GetScalar(x) && o.GetScalar(y) && ScalarEquals(x, y);
  }
  const Attr* a = NodePtr();
  const Attr* b = o.NodePtr();
  if (a && b) return Attr::Equals(a, b);
  if (type == AttrType::LIST) {
    ListView x(*this), y(o);
    if (x.count != y.count) return false;
    for (uint32_t i = 0; i < x.count; ++i)
      if (!x.Item(i).Equals(y.Item(i))) return false;
    return true;
  }
  DicView x(*this), y(o);
  if (x.Count() != y.Count()) return false;
  AttrSlot other = AttrSlot::Null();
  for (uint32_t i = 0; i < x.size; ++i) {
    if (x.Free(i)) continue;
    if (!y.Find(x.Key(i).TextView(), other) || !x.Value(i).Equals(other)) return false;
  }
  return true;
}

bool AttrSlot::Equals(const Attr* node) const {
  // A slot over the node, without taking a reference.
  return Equals(node ? AdoptNode(const_cast<Attr*>(node)) : Null());
}

int32_t AttrSlot::Hash() const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->GetHashCode();
    case kLeafList: {
      int32_t c = 0;
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) c = Base::Hashes::HashCombine(c, LeafChild(i).Hash());
      return c ^ 2;
    }
    case kLeafDic: {
      int32_t c = 0;
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        c = Base::Hashes::HashCombine(c, static_cast<int32_t>(TextHash(LeafChild(2 * i).TextView())));
        c = Base::Hashes::HashCombine(c, LeafChild(2 * i + 1).Hash());
      }
      return c ^ 1;
    }
    default: {
      ScalarRef x;
      return GetScalar(x) ? ScalarHash(x) : 0;
    }
  }
}

void AttrSlot::AppendText(std::string& out) const {
  switch (GetTag()) {
    case kNode:
      return Load<Attr*>()->AppendToStringBuilder(out);
    case kLeafList:
      out += '[';
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ',';
        LeafChild(i).AppendText(out);
      }
      out += ']';
      return;
    case kLeafDic:
      out += '{';
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ", ";
        out += LeafChild(2 * i).TextView();
        out += " = ";
        LeafChild(2 * i + 1).AppendText(out);
      }
      out += '}';
      return;
    default: {
      ScalarRef x;
      if (GetScalar(x)) AppendScalarText(out, x);
    }
  }
}

}  // namespace Lanternfold::Attributes::Detail
