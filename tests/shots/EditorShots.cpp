// Pictures of the level editor at both stage sizes: as it opens, with a block selected and its
// panel, and a close look at the panel; and two strips of frames, a drag and the HUD coming in.

#include <gtest/gtest.h>

#include <functional>

#include "engine/display/SmartDisplayObject.h"
#include "platform/controls/Scale9Image.h"
#include "shots/Shots.h"
#include "siege/SiegeScreenStage.h"
#include "siege/editor/BuildingContext.h"
#include "siege/hud/Hud.h"
#include "siege/hud/TempButton.h"
#include "siege/hud/building/BuildingSelectionPanel.h"
#include "siege/hud/building/HudBuilding.h"
#include "siege/world/SiegeObject.h"
#include "siege/world/SiegeWorld.h"
#include "siege/world/camera/SiegeCamera.h"
#include "support/Gpu.h"

namespace {

// A small tower of wood and stone with two bananas.
MapData shotLevel() {
    // The order matters to the tests, which pick objects by index: the six blocks are 0 to 5 and
    // the targets follow as 6 and 7. A block added here moves the targets along.
    MapData map;
    map.name = "12";
    map.levelNum = 12;
    map.blocks = {{760, 36, M_PI / 2, 10, 3}, {872, 36, M_PI / 2, 10, 3}, {816, 80, 0, 10, 4},
                  {700, 24, 0, 9, 10},        {960, 24, 0, 9, 7},         {816, 112, 0, 5, 1}};
    map.targets = {{816, 150, 0, std::nullopt, std::nullopt}, {960, 70, 0, std::nullopt, std::nullopt}};
    // Called once the blocks and targets are in, as the figures are derived from them.
    map.updateStats();
    return map;
}

// The editor on the shot level, caught as soon as its game has started.
struct EditorStage : SiegeScreenStage {
    // Opens the level at construction, so a test that wants to see the HUD come in can start
    // taking frames at once.
    explicit EditorStage(UiStage& ui) : SiegeScreenStage(ui) { open(GameMode::REBUILDING, shotLevel(), 0); }
    HudBuilding& hud() { return *context().hud()->building(); }
    // An index beyond the level's objects throws instead of reading past the end.
    SiegeObject& object(std::size_t i) { return *world().objects().at(i); }
    // World heights grow upwards and display heights downwards, hence the minus. The conversion
    // goes through the world's graphics, so the tap still meets the object when the camera is
    // zoomed or moved.
    void tap(SiegeObject& o) {
        const Point p = world().graphics().localToGlobal({float(o.x()), float(-o.y())});
        ui.tap(p.x, p.y);
    }
};

// Takes one picture for each stage size, with pose bringing the fresh editor into the state to be
// shown. The wait of 1.5 seconds before it lets the HUD settle.
void shoot(const std::string& name, const std::function<void(EditorStage&)>& pose) {
    withHiddenWindow([&] {
        for (const ShotSize size : SHOT_SIZES) {
            UiStage ui(size.width, size.height);
            {
                // Lives in a block of its own, so the editor is closed while its stage still
                // exists and errors raised on closing are counted below too.
                EditorStage editor(ui);
                ui.wait(1.5);
                pose(editor);
                ui.savePicture(shotFile(name, size));
            }
            EXPECT_TRUE(ui.errors.empty()) << name << ": " << (ui.errors.empty() ? "" : ui.errors.front());
        }
    });
}

// Frames side by side, each shrunk to a quarter, in rows of four.
class Strip {
public:
    explicit Strip(UiStage& ui) : ui_(ui) {}
    void frame() {
        Stage& st = ui_.stage();
        // The target is a quarter of the stage in each direction and the scale of 0.25 fits the
        // whole stage into it. The pixels are read back at once, so the texture can go at the end
        // of the call.
        RenderTexture rt(st.stageWidth() / 4, st.stageHeight() / 4, 0.25f);
        rt.clear(st.color(), 1);
        rt.draw(st, st.transformationMatrix());
        frames_.push_back(rt.readPixels());
    }
    void save(const std::filesystem::path& file) const {
        // Without frames there is no size to go by, so no file is written.
        if (frames_.empty()) return;
        const int w = frames_[0].width, h = frames_[0].height, cols = 4;
        // Rounded up, so a row that is only partly filled still has room: 12 frames take 3 rows,
        // 13 take (13 + 3) / 4 = 4.
        const int rows = static_cast<int>((frames_.size() + cols - 1) / cols);
        Bitmap out(w * cols, h * rows);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            // Frame 5, counted from 0, goes to column 1 of row 1.
            const int ox = static_cast<int>(i % cols) * w, oy = static_cast<int>(i / cols) * h;
            // Sizes come from the first frame. The second limit in each loop keeps a smaller frame
            // from being read past its edge.
            for (int y = 0; y < h && y < frames_[i].height; ++y)
                for (int x = 0; x < w && x < frames_[i].width; ++x)
                    std::copy_n(frames_[i].at(x, y), 4, out.at(ox + x, oy + y));
        }
        // Opening a file for writing doesn't create its folder, so that is done first.
        std::filesystem::create_directories(file.parent_path());
        const auto png = out.encodePng();
        if (FILE* f = std::fopen(file.c_str(), "wb")) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    }

private:
    UiStage& ui_;
    std::vector<Bitmap> frames_;
};

}  // namespace

TEST(Shots, EditorOpened) {
    // The empty pose leaves the editor just as it opened.
    shoot("editor", [](EditorStage&) {});
}

TEST(Shots, EditorSelection) {
    shoot("editor-selection", [](EditorStage& e) {
        e.tap(e.object(2));
        e.ui.wait(0.5);
    });
}

TEST(Shots, EditorPanelOnATarget) {
    shoot("editor-panel-target", [](EditorStage& e) {
        // Zoomed before the tap, with a pause for the camera, because the tap's place is worked
        // out from the view at that moment.
        e.context().camera()->setZoom(2);
        e.ui.wait(0.3);
        e.tap(e.object(6));
        e.ui.wait(0.5);
    });
}

TEST(Shots, EditorAfterAChange) {
    shoot("editor-undo", [](EditorStage& e) {
        e.tap(e.object(3));
        e.ui.wait(0.4);
        // With no object given the bounds are in stage coordinates, the same that a tap takes, and
        // the middle of the button is hit.
        const Rect r = e.hud().selectionPanel()->buttonRotateRight()->getBounds(nullptr);
        e.ui.tap(r.x + r.width / 2, r.y + r.height / 2);
        e.ui.wait(0.3);
        // Lets go of the block, so the picture shows the HUD after a change with nothing selected.
        e.context().building()->logic->deselectObject();
        e.ui.wait(0.5);
    });
}

// Doesn't go through shoot, whose long wait would miss the HUD's entrance and which keeps a single
// picture.
TEST(Shots, EditorStrips) {
    withHiddenWindow([] {
        for (const ShotSize size : SHOT_SIZES) {
            UiStage ui(size.width, size.height);
            EditorStage e(ui);
            ui.wait(0.1);
            Strip in(ui);
            // Twelve frames 0.05 seconds apart cover 0.6 seconds and fill three rows.
            for (int i = 0; i < 12; ++i) {
                in.frame();
                ui.wait(0.05);
            }
            in.save(shotFile("strip-editor-hud-in", size));

            // The HUD has to be in place before a block is tapped and its panel is used.
            ui.wait(1);
            e.tap(e.object(3));
            Strip drag(ui);
            // The drag takes hold of the panel's hit area, not of the block itself.
            const Rect r = e.hud().selectionPanel()->hitArea()->getBounds(nullptr);
            const float x = r.x + r.width / 2, y = r.y + r.height / 2;
            ui.down(x, y);
            // Twelve moves of 15 to the right and 12 up end at 180 and 144, the very point where
            // the finger is lifted, so the release adds no jump. One more frame after it shows the
            // result, 13 in all.
            for (int i = 1; i <= 12; ++i) {
                ui.stage().touch(1, TouchPhase::moved, x + i * 15, y - i * 12, Clock::nowMs() / 1000);
                ui.wait(1.0 / 60);
                drag.frame();
            }
            ui.up(x + 180, y - 144);
            ui.wait(0.05);
            drag.frame();
            drag.save(shotFile("strip-editor-drag", size));
        }
    });
}
