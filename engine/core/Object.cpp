/*
 * Keeps the slot table that lets a handle tell a live object from a destroyed one. Constructing an
 * Object claims a slot and copies its generation; destroying it advances the generation and frees
 * the slot for reuse.
 */
#include "core/Object.h"

#include <algorithm>

#include "core/Engine.h"

namespace engine {

namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot> gSlots(1);  // slot 0 is never used, so a zero handle is null
std::vector<uint32_t> gFree;
size_t gLive = 0;
uint32_t gFirstGeneration = 1;  // of a slot made now
}  // namespace

Object::Object() { ObjectRegistry::Register(this); }
Object::Object(std::string name) : name_(std::move(name)) { ObjectRegistry::Register(this); }
// Runs after the destructors of derived classes, so handles still resolve while those execute.
Object::~Object() { ObjectRegistry::Unregister(this); }

void ObjectRegistry::Register(Object* o) {
    uint32_t slot;
    if (!gFree.empty()) {
        slot = gFree.back();
        gFree.pop_back();
    } else {
        slot = static_cast<uint32_t>(gSlots.size());
        gSlots.push_back({.object = nullptr, .generation = gFirstGeneration});
    }
    gSlots[slot].object = o;
    o->slot_ = slot;
    o->generation_ = gSlots[slot].generation;
    ++gLive;
}

void ObjectRegistry::Unregister(Object* o) {
    Slot& s = gSlots[o->slot_];
    s.object = nullptr;
    // The new generation makes handles to the old object stale before the slot is reused. Zero is
    // skipped because Handle::Get reads it as null.
    if (++s.generation == 0) s.generation = 1;
    gFree.push_back(o->slot_);
    --gLive;
}

Object* ObjectRegistry::Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= gSlots.size()) return nullptr;
    const Slot& s = gSlots[slot];
    return s.generation == generation ? s.object : nullptr;
}

size_t ObjectRegistry::liveCount() { return gLive; }

void ObjectRegistry::Reset() {
    if (gLive != 0) return;  // an object outside every scene lives on, and keeps its slot
    // Start above the generations used so far: with slots at 3 and 5, new slots begin at 6.
    for (const Slot& s : gSlots) gFirstGeneration = std::max(gFirstGeneration, s.generation);
    if (++gFirstGeneration == 0) gFirstGeneration = 1;
    gSlots.resize(1);
    gFree.clear();
}

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    Lifecycle::RequestDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj) return;
    Lifecycle::DestroyNow(obj);
}

}  // namespace engine
