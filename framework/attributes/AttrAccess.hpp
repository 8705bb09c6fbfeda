#pragma once
#include <atomic>
#include <new>
#include <string_view>
#include <type_traits>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

namespace Lanternfold::Attributes::Detail {

// The containers' storage, for the readers and writers of this folder, which build and walk children
// without making a node per scalar.
struct AttrAccess {
  static constexpr size_t Round8(size_t n) { return (n + 7) & ~size_t{7}; }
  // Spare bytes after a block's texts, so they can be copied in whole 16-byte words.
  static constexpr size_t kSlack = 16;

  // Room for a container's block: in the arena when there is one, else on the heap.
  static char* NodeBlock(AttrArena* arena, size_t bytes) {
    return static_cast<char*>(arena ? arena->NodeRoom(bytes) : ::operator new(bytes));
  }
  template <class T>
  static T* Placed(AttrArena* arena, char* block) {
    auto* node = ::new (block) T();
    if (arena) node->EnterArena();
    node->InitFirstRef();
    return node;
  }

  // A list (holding its first reference) whose `count` items and `textRoom` bytes of texts live in the
  // node's own block (one allocation, in the arena when one is given); the items are to be written
  // with Fill, the texts at `text`.
  static AttrList* NewList(uint32_t count, size_t textRoom, char*& text, AttrArena* arena = nullptr) {
    const size_t head = Round8(sizeof(AttrList));
    char* block = NodeBlock(arena, head + sizeof(AttrSlot) * count + textRoom + kSlack);
    auto* list = Placed<AttrList>(arena, block);
    list->_items = reinterpret_cast<AttrSlot*>(block + head);
    list->_capacity = count;
    text = block + head + sizeof(AttrSlot) * count;
    return list;
  }
  static void Fill(AttrList& list, AttrSlot item) { list._items[list._size++] = item; }
  // The items of a list made by NewList, written through a pointer held in a register; Filled then
  // sets how many were written (the size kept in the node would be loaded and stored at each item).
  static AttrSlot* Items(AttrList& list) { return list._items; }
  static void Filled(AttrList& list, uint32_t count) { list._size = count; }
  // A list (holding its first reference) in the arena whose `count` items are the slots at `items`,
  // which stay where they are: in a block of the same arena, written with Fill from the first.
  static AttrList* ListOver(AttrArena* arena, AttrSlot* items, uint32_t count) {
    auto* list = Placed<AttrList>(arena, static_cast<char*>(arena->NodeRoom(sizeof(AttrList))));
    list->_items = items;
    list->_capacity = count;
    return list;
  }
  // The same for a dictionary over `count` key and value pairs at `entries`.
  static AttrDic* DicOver(AttrArena* arena, AttrEntry* entries, uint32_t count) {
    auto* dic = Placed<AttrDic>(arena, static_cast<char*>(arena->NodeRoom(sizeof(AttrDic))));
    dic->_entries = entries;
    dic->_capacity = count;
    return dic;
  }
  // A container view in `room` (from AttrArena::ViewRoom) over the `count` children at `slots`, which
  // stay where they are, in the document's arena; every child is already written.
  template <class T, class S>
  static T* ViewOver(void* room, S* slots, uint32_t count) {
    static_assert(sizeof(T) <= AttrArena::kViewNodeMax);
    auto* node = ::new (room) T();
    node->EnterView();
    node->InitFirstRef();
    if constexpr (std::is_same_v<T, AttrList>)
      node->_items = slots;
    else
      node->_entries = slots;
    node->_capacity = count;
    node->_size = count;
    node->_plainChildren = true;
    return node;
  }
  // The same view moved over other children; false for a dictionary that made a lookup index (its
  // own, freed with it).
  template <class T, class S>
  static bool MoveViewOver(T& view, S* slots, uint32_t count) {
    if constexpr (std::is_same_v<T, AttrList>) {
      view._items = slots;
    } else {
      if (view._index) return false;
      view._entries = slots;
    }
    view._capacity = count;
    view._size = count;
    return true;
  }
  // A container's live views, the slot of its child at `index` (a dictionary's value), and the mark
  // that its children own nothing, cleared when one becomes a node.
  static std::atomic<Attr*>& Views(Attr& c) { return static_cast<AttrContainer&>(c)._views; }
  static AttrSlot& ChildSlot(Attr& c, uint32_t index) {
    return c.IsDic() ? static_cast<AttrDic&>(c)._entries[index].value
                     : static_cast<AttrList&>(c)._items[index];
  }
  static void ClearPlain(Attr& c) {
    if (c.IsDic())
      static_cast<AttrDic&>(c)._plainChildren = false;
    else
      static_cast<AttrList&>(c)._plainChildren = false;
  }
  // For containers just built whose children own nothing: no release needed when they go.
  static void MarkPlain(const AttrList& list) { list._plainChildren = true; }
  static void MarkPlain(const AttrDic& dic) { dic._plainChildren = true; }
  // A member of a dictionary made by NewDic whose keys are known to be distinct.
  static void Fill(AttrDic& dic, AttrSlot key, AttrSlot value) { dic._entries[dic._size++] = {key, value}; }
  // The same through a pointer, as for lists: members whose keys are known to be distinct.
  static AttrDic::Entry* Entries(AttrDic& dic) { return dic._entries; }
  static void Filled(AttrDic& dic, uint32_t count) { dic._size = count; }

  // The same for a dictionary of `count` members.
  static AttrDic* NewDic(uint32_t count, size_t textRoom, char*& text, AttrArena* arena = nullptr) {
    const size_t head = Round8(sizeof(AttrDic));
    char* block = NodeBlock(arena, head + sizeof(AttrDic::Entry) * count + textRoom + kSlack);
    auto* dic = Placed<AttrDic>(arena, block);
    dic->_entries = reinterpret_cast<AttrDic::Entry*>(block + head);
    dic->_capacity = count;
    text = block + head + sizeof(AttrDic::Entry) * count;
    return dic;
  }
  // Set with a key slot the dictionary takes over; a repeated key keeps its first place.
  static void Put(AttrDic& dic, AttrSlot key, AttrSlot value) {
    dic.Changing();
    int32_t i = dic.FindKey(key);
    if (i < 0) return dic.PutNew(key, value);
    key.Release();
    dic._entries[i].value.Release();
    dic._entries[i].value = value;
  }

  // Set and Add of a slot the container takes over.
  static void Set(AttrDic& dic, std::string_view key, AttrSlot value) { dic.Put(key, value); }
  static void Add(AttrList& list, AttrSlot item) { list.Append(item); }

  static const AttrSlot* Items(const AttrList& list) { return list._items; }
  // The places of a dictionary, freed ones included.
  static const AttrEntry* Entries(const AttrDic& dic, uint32_t& size) {
    size = dic._size;
    return dic._entries;
  }
  static const AttrEntry* Find(const AttrDic& dic, std::string_view key) {
    int32_t i = dic.Find(key);
    return i < 0 ? nullptr : &dic._entries[i];
  }
};

}  // namespace Lanternfold::Attributes::Detail
