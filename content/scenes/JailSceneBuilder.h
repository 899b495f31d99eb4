#pragma once

namespace engine {
class World;
}

namespace content {

// "Puzzle_Jail": a cell whose bars two gears have pushed out of line with
// their slots, the loot behind them and the robber outside. Drags up and
// down on each half of the screen turn that side's gear; bars in their slots
// open the cell.
class JailSceneBuilder {
public:
    static constexpr const char* kName = "Puzzle_Jail";
    static constexpr const char* kTestLevel = "desert_1";
    // How far out of line a side's bars stand at either end of its gear.
    static constexpr float kBarMax = 1.2f;
    static constexpr float kDragMax = 0.15f;
    static constexpr float kDragDecel = 0.5f;
    static constexpr int kBarsPerSide = 3;
    static constexpr float kSlotSpacing = 0.7f;

    static void Register(engine::World& world);
    static void Build(engine::World& world);
};

} // namespace content
