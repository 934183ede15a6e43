/*
 * Keeps inactive copies of templates ready and hands them out by name. On enabling, the pooler
 * gathers entries from the settings asset and from marked templates, then tops up the copies.
 * GetPooledObject reuses a free copy or, where an entry allows, makes another; PutBack frees a
 * copy by deactivating it. There is no separate list of free copies, so the active state decides.
 */
#include "board/pool/object_pooler.h"

#include "board/pieces/item.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

void ObjectPoolItem::Describe(Type<ObjectPoolItem>& type) {
    type.Field("objectToPool", &ObjectPoolItem::objectToPool)
        .Field("poolName", &ObjectPoolItem::poolName)
        .Field("amountToPool", &ObjectPoolItem::amountToPool)
        .Field("shouldExpand", &ObjectPoolItem::shouldExpand);
}

void PoolerScriptable::Describe(Type<PoolerScriptable>& type) {
    type.Field("itemsToPool", &PoolerScriptable::itemsToPool);
}

void PoolBehaviour::Describe(Type<PoolBehaviour>& type) {
    type.Field("poolName", &PoolBehaviour::poolName)
        .Field("amountToPool", &PoolBehaviour::amountToPool)
        .Field("shouldExpand", &PoolBehaviour::shouldExpand)
        .Field("parentPath", &PoolBehaviour::parentPath);
}

void ObjectPooler::OnEnable() {
    LoadEntries();
    // Copies destroyed meanwhile leave empty references, which must go before the count below
    // reads itemName.
    std::erase(pooledObjects, nullptr);
    for (const ObjectPoolItem& entry : itemsToPool) {
        // Existing copies count, so enabling again adds only what is lacking. Two entries for one
        // template do not add up: amounts 5 and 3 give 5 copies.
        auto copies = std::ranges::count(pooledObjects, entry.objectToPool->Name(), &PoolBehaviour::itemName);
        for (; copies < entry.amountToPool; ++copies) CreatePooledObject(entry);
    }
}

void ObjectPooler::LoadEntries() {
    itemsToPool = Resources::Asset<PoolerScriptable>("Settings/PoolSettings").itemsToPool;
    // Later code dereferences objectToPool without a check, so entries with no template are
    // dropped here.
    std::erase_if(itemsToPool, [](const ObjectPoolItem& entry) { return !entry.objectToPool; });
    for (const char* folder : {"Blocks", "Prefabs"}) {
        for (const std::string& path : Resources::List(folder)) {
            const Ref<PoolBehaviour> entry = Resources::Template(path)->Get<PoolBehaviour>();
            if (entry) itemsToPool.push_back(entry->ConvertToObjectPoolItem());
        }
    }
}

Ref<Object> ObjectPooler::CreatePooledObject(const ObjectPoolItem& entry) {
    const Object& original = *entry.objectToPool;
    const Ref<Object> copy = Instantiate(original, Group(entry.poolName), [](Object& made) { made.SetActive(false); });
    const Ref<PoolBehaviour> mark = copy->GetOrAdd<PoolBehaviour>();
    // Lookups compare this template name, not the copy's own object name.
    mark->itemName = original.Name();
    if (!mark->parentPath.empty()) copy->SetParent(Scenes::Find(mark->parentPath));
    pooledObjects.push_back(mark);
    return copy;
}

Ref<Object> ObjectPooler::Group(const std::string& name) {
    // An empty name and the root name both mean the pooler's own object; another name gets a child
    // group, created on first use.
    if (name.empty() || name == rootPoolName) return &object();
    const Ref<Object> group = object().Find(name);
    return group ? group : CreateObject(name, &object());
}

Ref<Object> ObjectPooler::GetPooledObject(std::string_view name, bool active, bool canBeActive) {
    std::erase(pooledObjects, nullptr);
    const auto free = std::ranges::find_if(pooledObjects, [&](const PoolBehaviour* copy) {
        // canBeActive allows a copy still in use to be taken again. A piece must also have
        // canBePooled set, so being inactive is not enough for it.
        if ((copy->object().IsActiveSelf() && !canBeActive) || copy->itemName != name) return false;
        const Ref<Item> item = copy->object().Get<Item>();
        return !item || item->canBePooled;
    });
    Ref<Object> taken;
    if (free != pooledObjects.end()) {
        taken = &(*free)->object();
    } else {
        const auto entry = std::ranges::find_if(itemsToPool, [name](const ObjectPoolItem& each) {
            return each.shouldExpand && each.objectToPool->Name() == name;
        });
        if (entry != itemsToPool.end()) taken = CreatePooledObject(*entry);
    }
    // A copy taken with active false still counts as free, so the same one may be handed out again
    // until the caller activates it.
    if (taken) taken->SetActive(active);
    return taken;
}

Ref<Object> ObjectPooler::ShowEffect(std::string_view name, Vec2 position) {
    const Ref<Object> effect = GetPooledObject(name);
    if (effect) effect->SetPosition(position);
    return effect;
}

void ObjectPooler::PutBack(Object& pooled) {
    // Tweens are stopped first, so that none left from this use goes on changing the object after
    // it is reused.
    StopTweens(pooled);
    pooled.SetActive(false);
}

void ObjectPooler::HideObjects(std::string_view name) {
    // Walks a copy of the list, so that handlers run by a deactivation may change pooledObjects
    // without breaking the loop.
    for (const Ref<PoolBehaviour>& copy : std::vector(pooledObjects)) {
        if (copy && copy->itemName == name) copy->object().SetActive(false);
    }
}

void ObjectPooler::DestroyObjects(std::string_view name) {
    for (const Ref<PoolBehaviour>& copy : pooledObjects) {
        if (copy && copy->itemName == name) copy->Remove();
    }
    std::erase(pooledObjects, nullptr);
}

void SaveTransformPositions::OnCreate() {
    // Recorded once at creation; children added later are not restored.
    for (const Ref<Object>& child : object().Children()) positions_.emplace_back(child, child->LocalPosition());
}

void SaveTransformPositions::OnEnable() {
    for (const auto& [child, position] : positions_) {
        if (child) child->SetLocalPosition(position);
    }
}

}  // namespace Corvella::Scripts
