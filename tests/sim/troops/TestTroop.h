/*
 * Stands in for the game's side of a troop: one object serves as both the troop's data and its
 * formation, and owns the renderer that reads them. Tests change the public fields and then ask
 * the renderer to refresh, or run frames, to see the effect. Prepare has to run before soldiers
 * are made, since the model and animation ids used here refer to the records it installs.
 */
#pragma once

#include <set>

#include "core/schema/ScpAnimation.h"
#include "core/schema/ScpAnimationSet.h"
#include "engine/scene/SceneObject.h"
#include "render/models/Records.h"
#include "sim/troops/TroopRenderObject.h"
#include "support/BakedSoldier.h"

namespace orrin::test {

/// A troop of the sample's soldiers with its data and its formation. Slot (row, column) is at (column + 1, 0, -row).
struct TestTroop final : ITroopInfo, ITroopFormation {
    // Giant uses the soldier's art at scale 3. Unmakeable has a record but names no art, so its
    // soldiers exist without a model.
    enum Model : uint32_t { Soldier = 1, Giant, Unmakeable };

    /// Publishes the soldier and installs his records.
    static AssetRef<GPUSkinningMeshRenderAsset> Prepare() {
        SetRecords<ScpModel>({{Soldier, 0, "Art/Soldier", "Soldier", 1, {}, {}},
                              {Giant, 0, "Art/Soldier", "Soldier", 3, {}, {}},
                              {Unmakeable, 9, "", "", 1, {}, {}}});
        SetRecords<ScpAnimation>(
            {{1, "idle", 0, 0, 0, {}, {}}, {2, "attack01", 0, 0, 0, {}, {}}, {3, "run", 0, 0, 0, {}, {}}});
        SetRecords<ScpAnimationSet>({{1, {1}, 0, {}, true}, {2, {2}, 0, {}, true}, {3, {3}, 0, {}, true}});
        return LoadSoldier();
    }

    // The fields, transform included, are initialised before this body runs, so the renderer is
    // handed a complete object for both roles.
    TestTroop(int32_t rowCount, int32_t columnCount) : rows(rowCount), columns(columnCount) {
        render = TroopRenderObject::Create(transform, *this, *this, TroopSoldierManager::k_DefaultLayer);
    }

    // The renderer may be shared, so it is released explicitly instead of relying on the last
    // reference. It goes before the scene object whose transform it was given.
    ~TestTroop() override {
        render->Release();
        transform->sceneObject()->Destroy();
    }

    float moveSpeed() const override { return 2; }
    bool IsMoving() const override { return isMoving; }
    bool SoldierUseTroopRotation() const override { return false; }
    TroopHeroInfo mainHeroInfo() const override { return {}; }
    // The soldier counts stay 0. How many soldiers appear follows from the formation's rows and
    // columns.
    uint32_t maxSoldierCount() const override { return 0; }
    uint32_t totalSoldierCount() const override { return 0; }
    uint32_t totalSoldierDepletion() const override { return 0; }
    int64_t ObjectId() const override { return id; }
    int64_t targetObjectId() const override { return target; }
    bool GetViceHeroInfo(int32_t, TroopHeroInfo&) const override { return false; }
    SoldierAnimation MoveSoldierAnim() const override { return SoldierAnimation::Move; }
    SoldierAnimation IdleSoldierAnim() const override { return standing; }
    std::span<const SoldierCountInfo> GetTotalSoldierInfo() const override { return {}; }
    uint32_t GetSoldierDepletionCount(uint32_t) const override { return 0; }

    float AngleSpeed() const override { return 360; }
    int32_t MaxRowCount() const override { return rows; }
    uint32_t BindEffectId() const override { return banner; }
    float3 SizeMin() const override { return {}; }
    float3 SizeMax() const override { return {}; }
    int32_t GetModelCount(int32_t) const override { return columns; }
    // Fills in the slot even for a gap and reports the gap through the result. A gap is a column
    // that is missing in every row.
    bool GetModelInfo(int32_t row, int32_t column, TroopFormationModelInfo& info) const override {
        info = {{soldier, {}}, float3(column + 1, 0, -row) + shift, 0, scale};
        return !gaps.contains(column);
    }
    bool RefreshFormation() override { return true; }
    // Nothing to free, since the formation is the troop itself and belongs to the test.
    void Release() override {}

    // May be set out of range, such as 12 or -1, to test how the renderer limits the counts.
    int32_t rows;
    int32_t columns;
    std::set<int32_t> gaps;
    float3 shift{};
    float scale = 1;
    // The animation sets are those of idle, attack and run, in this order.
    ScpBattleModel soldier{.ModelId = Soldier, .AnimGroup = {1, 2, 3}, .HidePropAnimId = 1};
    uint32_t banner = 0;
    int64_t id = 0;
    int64_t target = 0;
    bool isMoving = false;
    // Returned as the idle animation, so a test can make a standing troop attack.
    SoldierAnimation standing = SoldierAnimation::Idle;

    const Ref<Transform> transform = SceneObject::Create("Troop")->transform();
    std::shared_ptr<TroopRenderObject> render;
};

} // namespace orrin::test
