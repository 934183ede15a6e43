#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

struct ObjectPoolItem {
    static void Describe(Type<ObjectPoolItem>& type);

    Ref<Object> objectToPool;
    std::string poolName;  ///< Of the object that holds the copies.
    int amountToPool = 0;
    bool shouldExpand = true;
};

/// The asset "Settings/PoolSettings".
struct PoolerScriptable {
    static void Describe(Type<PoolerScriptable>& type);

    std::vector<ObjectPoolItem> itemsToPool;
};

/// Marks a pooled copy. On a template in "Blocks" or "Prefabs" it enters that template into the pool.
class PoolBehaviour : public Component {
public:
    static void Describe(Type<PoolBehaviour>& type);
    ObjectPoolItem ConvertToObjectPoolItem() const { return {&object(), poolName, amountToPool, shouldExpand}; }

    std::string poolName;
    int amountToPool = 0;
    bool shouldExpand = true;
    std::string parentPath;  ///< The name of a scene object to hold the copies instead.
    std::string itemName;    ///< The name of a copy's template.
};

/// Hands out copies of templates by name. A copy is free while it is inactive.
class ObjectPooler : public Component {
public:
    static constexpr std::string_view DefaultRootObjectPoolName = "Pooled Objects";
    static inline Ref<ObjectPooler> Instance;

    void OnCreate() override { Instance = this; }
    void OnEnable() override;

    /// Empty for a name that the pool does not know or has run out of.
    Ref<Object> GetPooledObject(std::string_view name, bool active = true, bool canBeActive = false);
    /// Takes an effect and starts it at a world position.
    Ref<Object> ShowEffect(std::string_view name, Vec2 position);
    void PutBack(Object& pooled);
    void HideObjects(std::string_view name);
    void DestroyObjects(std::string_view name);

    std::string rootPoolName{DefaultRootObjectPoolName};
    std::vector<Ref<PoolBehaviour>> pooledObjects;
    std::vector<ObjectPoolItem> itemsToPool;

private:
    void LoadEntries();
    Ref<Object> CreatePooledObject(const ObjectPoolItem& entry);
    Ref<Object> Group(const std::string& name);
};

/// Puts the children of a reused object back where they began.
class SaveTransformPositions : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    std::vector<std::pair<Ref<Object>, Vec2>> positions_;
};

}  // namespace Corvella::Scripts
