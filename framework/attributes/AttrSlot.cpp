#include "framework/attributes/AttrSlot.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrFloat.hpp"
#include "framework/attributes/AttrHashCombine.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrString.hpp"

namespace Lanternfold::Attributes::Detail {

namespace {

// The children of a list-like child: a list node or a leaf list.
void ListOf(const AttrSlot& s, const AttrSlot*& items, uint32_t& n) {
  if (const Attr* node = s.NodePtr()) {
    const auto* list = static_cast<const AttrList*>(node);
    items = AttrAccess::Items(*list);
    n = static_cast<uint32_t>(list->Count());
  } else {
    items = s.LeafSlots();
    n = s.LeafCount();
  }
}

// The members of a dictionary-like child: a dictionary node (free places included) or a leaf.
struct DicView {
  const AttrEntry* entries;
  uint32_t size;
  const AttrDic* node;

  explicit DicView(const AttrSlot& s) {
    node = static_cast<const AttrDic*>(s.NodePtr());
    if (node) {
      entries = AttrAccess::Entries(*node, size);
    } else {
      entries = s.LeafEntries();
      size = s.LeafCount();
    }
  }
  int32_t Count() const { return node ? node->Count() : static_cast<int32_t>(size); }
  const AttrEntry* Find(std::string_view key) const {
    if (node) return AttrAccess::Find(*node, key);
    for (uint32_t i = 0; i < size; ++i)
      if (entries[i].key.TextView() == key) return &entries[i];
    return nullptr;
  }
};

// The room a scalar or leaf child takes beyond its slot: a long text, or a leaf's area.
size_t RoomOf(const AttrSlot& s) {
  if (s.IsLongText()) return AttrSlot::TextRoom(s.TextView().size());
  if (!s.IsLeaf()) return 0;
  const uint32_t slots = s.LeafCount() * (s.GetTag() == AttrSlot::kLeafDic ? 2 : 1);
  size_t room = 8 + sizeof(AttrSlot) * slots;
  for (uint32_t i = 0; i < slots; ++i) room += RoomOf(s.LeafSlots()[i]);
  return room;
}

// A copy of a scalar or leaf child whose long texts and leaf areas move to `tail`, a block being filled.
AttrSlot CopyInto(const AttrSlot& s, char*& tail) {
  if (s.IsLongText()) {
    AttrSlot moved = AttrSlot::BlockText(tail);
    tail += AttrSlot::LayOutText(tail, s.TextView());
    return moved;
  }
  if (!s.IsLeaf()) return s;
  const uint32_t count = s.LeafCount();
  const uint32_t slots = count * (s.GetTag() == AttrSlot::kLeafDic ? 2 : 1);
  char* area = tail;
  tail += 8 + sizeof(AttrSlot) * slots;
  std::memcpy(area, &count, 4);
  std::memset(area + 4, 0, 4);
  auto* out = reinterpret_cast<AttrSlot*>(area + 8);
  for (uint32_t i = 0; i < slots; ++i) out[i] = CopyInto(s.LeafSlots()[i], tail);
  return AttrSlot::Leaf(s.GetTag(), area);
}

}  // namespace

AttrSlot AttrSlot::HeapText(std::string_view text) {
  char* block = static_cast<char*>(::operator new(TextRoom(text.size())));
  LayOutText(block, text);
  return Make(kHeapText, static_cast<const char*>(block));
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

Attr* AttrSlot::MaterializeLeaf() const {
  const uint32_t n = LeafCount();
  const bool dic = GetTag() == kLeafDic;
  const AttrSlot* slots = LeafSlots();
  size_t room = 0;
  for (uint32_t i = 0; i < n * (dic ? 2 : 1); ++i) room += RoomOf(slots[i]);
  char* tail;
  if (!dic) {
    AttrList* list = AttrAccess::NewList(n, room, tail);
    for (uint32_t i = 0; i < n; ++i) AttrAccess::Fill(*list, CopyInto(slots[i], tail));
    AttrAccess::MarkPlain(*list);
    return list;
  }
  AttrDic* result = AttrAccess::NewDic(n, room, tail);
  for (uint32_t i = 0; i < n; ++i) {
    AttrSlot key = CopyInto(slots[2 * i], tail);
    AttrAccess::Fill(*result, key, CopyInto(slots[2 * i + 1], tail));
  }
  AttrAccess::MarkPlain(*result);
  return result;
}

AttrPtr<Attr> AttrSlot::Node() {
  AttrPtr<Attr> made;
  switch (GetTag()) {
    case kNull:
      return nullptr;
    case kNode:
      return AttrPtr<Attr>(Load<Attr*>());
    case kLeafList:
    case kLeafDic:
      made = AttrPtr<Attr>::Adopt(MaterializeLeaf());
      break;
    case kEmpty:
      made = MakeAttr<AttrEmpty>();
      break;
    case kBool:
      made = MakeAttr<AttrBool>(BoolValue());
      break;
    case kInt:
      made = MakeAttr<AttrInt>(IntValue());
      break;
    case kLong:
      made = MakeAttr<AttrLong>(LongValue());
      break;
    case kFloat:
      made = MakeAttr<AttrFloat>(FloatValue());
      break;
    case kDouble:
      made = MakeAttr<AttrDouble>(DoubleValue());
      break;
    default:
      made = MakeAttr<AttrString>(std::string(TextView()));
      break;
  }
  Release();
  *this = NodeOf(made);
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
  if (t == kHeapText || t == kBlockText) return Text(TextView());
  if (t == kLeafList || t == kLeafDic) return AdoptNode(MaterializeLeaf());
  if (t != kNode) return *this;
  const Attr* node = Load<Attr*>();
  if (!node->IsValue()) return AdoptNode(node->Clone().Detach());
  ScalarRef v = static_cast<const AttrValue*>(node)->Scalar();
  switch (v.type) {
    case AttrValueType::EMPTY:
      return Empty();
    case AttrValueType::STRING:
      return Text(v.s);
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
    const AttrSlot *x, *y;
    uint32_t n, m;
    ListOf(*this, x, n);
    ListOf(o, y, m);
    if (n != m) return false;
    for (uint32_t i = 0; i < n; ++i)
      if (!x[i].Equals(y[i])) return false;
    return true;
  }
  DicView x(*this), y(o);
  if (x.Count() != y.Count()) return false;
  for (uint32_t i = 0; i < x.size; ++i) {
    const AttrEntry& e = x.entries[i];
    if (e.value.IsFree()) continue;
    const AttrEntry* f = y.Find(e.key.TextView());
    if (!f || !e.value.Equals(f->value)) return false;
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
      const AttrSlot* items = LeafSlots();
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) c = HashCombine(c, items[i].Hash());
      return c ^ 2;
    }
    case kLeafDic: {
      int32_t c = 0;
      const AttrEntry* entries = LeafEntries();
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        c = HashCombine(c, static_cast<int32_t>(TextHash(entries[i].key.TextView())));
        c = HashCombine(c, entries[i].value.Hash());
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
    case kLeafList: {
      out += '[';
      const AttrSlot* items = LeafSlots();
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ',';
        items[i].AppendText(out);
      }
      out += ']';
      return;
    }
    case kLeafDic: {
      out += '{';
      const AttrEntry* entries = LeafEntries();
      for (uint32_t i = 0, n = LeafCount(); i < n; ++i) {
        if (i) out += ", ";
        out += entries[i].key.TextView();
        out += " = ";
        entries[i].value.AppendText(out);
      }
      out += '}';
      return;
    }
    default: {
      ScalarRef x;
      if (GetScalar(x)) AppendScalarText(out, x);
    }
  }
}

}  // namespace Lanternfold::Attributes::Detail
