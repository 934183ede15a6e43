#pragma once

#include "board/obstacles/obstacle.h"

namespace Corvella::Scripts {

/// An obstacle that changes between moves, for as long as it is on the board.
class MoveFollower : public Obstacle {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnStartMove() {}
    virtual void OnAfterMove() = 0;
};

/// Opens when hit and closes again after a move without a hit. A hit while open breaks it.
class RingBox : public MoveFollower {
public:
    static void Describe(Type<RingBox>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> RingBoxStages;  ///< Closed, open.
    bool isOpen = false;

protected:
    void OnAfterMove() override;
    virtual void AnnounceOpening();
    virtual void Break(const Hit& hit) { PassHit(hit); }

private:
    void SetOpen(bool open);

    bool isDestoryForThisItemcalled = false;
};

/// A ring box with a cat in it.
class CatCollect : public RingBox {
public:
    static void Describe(Type<CatCollect>& type);
    void DestroyItemStart(const Hit& hit) override;

private:
    void OnAfterMove() override;
    void AnnounceOpening() override;
    void Break(const Hit& hit) override { PassHitAndLog(hit); }
};

/// Opens and closes by itself, move by move. Only a hit while it is open breaks it.
class Vault : public MoveFollower {
public:
    static void Describe(Type<Vault>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> VaultStages;  ///< Closed, open.
    bool isVaultOpenAtStart = false;  ///< Whether it is open now.

private:
    void OnStartMove() override;
    void OnAfterMove() override;
};

/// Takes the next colour after each move. A group of its colour of the moment catches it.
class ButterFly : public MoveFollower {
public:
    void OnStart() override;
    void DestroyItemStart(const Hit& hit) override;
    void DestroyObstacle(Item& itemDestroyed) override;

private:
    void OnStartMove() override;
    void OnAfterMove() override;

    int spriteIndex = 0;
};

/// After a move in which no jelly was hit, the lowest jelly that can turns a plain tile next to it into jelly.
class JellySpreading : public MoveFollower {
public:
    void DestroyItemStart(const Hit& hit) override;
    void DestroyObstacle(Item& itemDestroyed) override;

private:
    void OnStartMove() override { jellyDestroyed = jellySpreaded = false; }
    void OnAfterMove() override;
    static bool SpreadFrom(const Item& jelly);

    static inline bool jellyDestroyed = false;
    static inline bool jellySpreaded = false;
};

}  // namespace Corvella::Scripts
