/*
 * Draws each level's preview as a JPEG and can lay a folder of them out on one numbered sheet.
 * render sorts the levels into groups by campaign background, and each group goes through load,
 * draw, write and dispose before the next begins. What goes wrong with a level or a group becomes
 * a line in the result's failures and the others go on. contactSheet shares nothing with render
 * but the folder: it reads the pictures back from disk, so it can follow any earlier run.
 */
#include "Previews.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "LevelFile.h"
#include "data/model/LevelFiles.h"
#include "engine/assets/AdvancedAssetsManager.h"
#include "platform/core/FrameTasks.h"
#include "platform/core/Graveyard.h"
#include "platform/display/AssetManager.h"
#include "siege/graphics/WorldArt.h"
#include "siege/preview/ThumbnailsHelper.h"

namespace fs = std::filesystem;

namespace {

// Measured on the steady clock, so a change of the system time neither shortens nor stretches the
// wait.
constexpr auto LOAD_TIMEOUT = std::chrono::seconds(60);

// Loads the world's pictures and one backdrop; false unless both atlases came in.
bool loadAll(AdvancedAssetsManager& assets, const std::vector<std::string>& folders) {
    assets.init(1, {}, folders);
    const auto deadline = std::chrono::steady_clock::now() + LOAD_TIMEOUT;
    // No game loop turns here, so this loop runs the frame tasks itself between looks at
    // assetsReady. The short sleep keeps it from spinning a core at full load.
    while (!assets.assetsReady() && std::chrono::steady_clock::now() < deadline) {
        FrameTasks::run();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The atlases are asked for as well, so a load that reports ready without one of them still
    // counts as failed. After a timeout the first test already gives false.
    return assets.assetsReady() && assets.getTextureAtlas(WorldArt::ATLAS) &&
           assets.getTextureAtlas(WorldArt::ATLAS_BACKGROUND);
}

// Points the asset loading at a directory for as long as it lives.
class AssetRoot {
public:
    // previous_ takes the old root before the body sets the new one; the destructor depends on
    // that order to put it back. The root is shared by the whole process, so only one directory is
    // in force at a time.
    explicit AssetRoot(const fs::path& dir) : previous_(AssetManager::root()) {
        AssetManager::setRoot(dir.string());
    }
    ~AssetRoot() { AssetManager::setRoot(previous_); }
    // A copy would put the old root back at its own end, while the first object still counts on
    // the new one.
    AssetRoot(const AssetRoot&) = delete;
    AssetRoot& operator=(const AssetRoot&) = delete;

private:
    std::string previous_;
};

bool writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk shows in the state tested next. A
    // file that could not be opened also ends in false, as writes to a failed stream do nothing.
    out.close();
    return static_cast<bool>(out);
}

// Digits of three by five cells, a row of three bits each from the top.
constexpr std::array<std::array<std::uint8_t, 5>, 10> DIGITS = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};
constexpr int CELL = 3;
// Three cells of digit and one of space: 12 pixels from one digit to the next.
constexpr int DIGIT_ADVANCE = 4 * CELL;

// Clips the rectangle to the bitmap, so callers may pass one that hangs over an edge: x0 = -2 with
// w = 5 paints columns 0 to 2. The pixels come out opaque.
void fill(Bitmap& b, int x0, int y0, int w, int h, std::array<std::uint8_t, 3> rgb) {
    for (int y = std::max(0, y0); y < std::min(b.height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(b.width, x0 + w); ++x) {
            std::uint8_t* p = b.at(x, y);
            p[0] = rgb[0];
            p[1] = rgb[1];
            p[2] = rgb[2];
            p[3] = 255;
        }
}

void drawNumber(Bitmap& b, int x, int y, const std::string& digits) {
    for (char c : digits) {
        // Other characters are skipped without moving x, so they leave no gap.
        if (c < '0' || c > '9') continue;
        const auto& rows = DIGITS[static_cast<std::size_t>(c - '0')];
        // Bit 4 is the left cell, 2 the middle and 1 the right. A row of 6 thus lights the left
        // and middle cells.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows[static_cast<std::size_t>(row)] & (4 >> col))
                    fill(b, x + col * CELL, y + row * CELL, CELL, CELL, {240, 232, 210});
        x += DIGIT_ADVANCE;
    }
}

// The picture at half size, each pixel the mean of four, cut to the tile of w by h.
void drawHalved(Bitmap& sheet, int x0, int y0, int w, int h, const Bitmap& picture) {
    // Both loops stop where a full block of two by two no longer fits, so an odd last row or
    // column is dropped. A picture 351 wide in a tile of 175 is read up to x = 349 and fills tile
    // columns 0 to 174. Nothing is clipped against the sheet, so the whole tile must lie inside
    // it.
    for (int y = 0; y + 1 < std::min(picture.height, 2 * h); y += 2)
        for (int x = 0; x + 1 < std::min(picture.width, 2 * w); x += 2) {
            const int tx = x0 + x / 2, ty = y0 + y / 2;
            std::uint8_t* out = sheet.at(tx, ty);
            // The added 2 rounds to the nearest value: a sum of 11 gives 13 / 4 = 3, where plain
            // division would give 2.
            for (int i = 0; i < 3; ++i)
                out[i] =
                    static_cast<std::uint8_t>((picture.at(x, y)[i] + picture.at(x + 1, y)[i] +
                                               picture.at(x, y + 1)[i] + picture.at(x + 1, y + 1)[i] + 2) /
                                              4);
            out[3] = 255;
        }
}

}  // namespace

namespace Previews {

std::vector<std::string> levelFiles(const fs::path& levels) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code keeps a missing folder from throwing: the loop does not start and the list
    // stays empty. An error on the way ends the loop with the names found so far.
    for (fs::directory_iterator it(levels, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && !name.empty() &&
            std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
            names.push_back(name);
    }
    // Names sort as text, which is number order only while they are equally long: "009" comes
    // before "010", but "10" would come before "9".
    std::sort(names.begin(), names.end());
    return names;
}

Result render(const fs::path& levels, const fs::path& outDir, const fs::path& appDir, std::ostream& log) {
    Result result;
    // Restores the earlier asset root on every way out of this function, the early returns
    // included.
    const AssetRoot root(appDir);
    const auto names = levelFiles(levels);
    if (names.empty()) {
        result.failures.push_back("no level files in " + levels.string());
        return result;
    }
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(outDir, ec);
    if (ec) {
        result.failures.push_back("cannot make " + outDir.string() + ": " + ec.message());
        return result;
    }
    // One load of the pictures for all the levels on the same background.
    std::map<int, std::vector<std::string>> byBackground;
    // stoi reads base ten, so "007" is level 7. Within a group the names keep their sorted order,
    // but the groups run by background number, so the log need not follow the level numbers.
    for (const auto& name : names)
        byBackground[LevelFiles::getCampaignBackground(std::stoi(name))].push_back(name);

    for (const auto& [background, group] : byBackground) {
        AdvancedAssetsManager assets;
        const std::string backdrop = "assets/siege_backgrounds/" + std::to_string(background) + "/";
        if (!loadAll(assets, {"assets/siege/", backdrop})) {
            const std::string why =
                ": the pictures of assets/siege/ and " + backdrop + " did not load from " + appDir.string();
            // Each level of the group gets its own line, so a level is either written or named
            // among the failures.
            for (const auto& name : group) result.failures.push_back(name + why);
            continue;
        }
        for (const auto& name : group) {
            // The try stands inside the loop, so an unreadable level or a failed write costs only
            // that level.
            try {
                const MapData level = readLevelRecord((levels / name).string());
                const auto jpeg = ThumbnailsHelper::renderLevelPreview(&assets, level);
                // Comes before the test of the picture, so it also runs when nothing was drawn.
                Graveyard::empty();
                if (!jpeg) throw std::runtime_error("no picture could be drawn (no GPU)");
                const fs::path file = outDir / (name + ".jpg");
                if (!writeFile(file, *jpeg)) throw std::runtime_error("cannot write " + file.string());
                ++result.written;
                log << name << ".jpg\n";
            } catch (const std::exception& e) {
                result.failures.push_back(name + ": " + e.what());
            }
        }
        // The pictures go before the next background's are loaded, and the graveyard is emptied
        // after that, so that whatever dispose leaves there goes too.
        assets.dispose();
        Graveyard::empty();
    }
    return result;
}

Bitmap contactSheet(const fs::path& previews, int columns) {
    struct Entry {
        std::string number;
        Bitmap picture;
    };
    std::vector<Entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(previews, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".jpg") continue;
        std::ifstream in(p, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        auto picture = Bitmap::decode(bytes);
        // A picture that does not decode shows as an empty tile under its number.
        entries.push_back({p.stem().string(), picture ? std::move(*picture) : Bitmap{}});
    }
    // An empty bitmap tells the caller that there was nothing to show.
    if (entries.empty()) return {};
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.number < b.number; });

    // A label is 15 pixels of digit and 8 of space, 23 in all; the number is drawn 2 pixels down,
    // which leaves 6 below it.
    constexpr int TILE_W = 175, TILE_H = 135, LABEL = 5 * CELL + 8, GAP = 8, MARGIN = 12;
    // Three pictures with columns = 10 give a sheet three wide, without blank columns. Zero or
    // less becomes 1, which the divisions by columns below rely on.
    columns = std::max(1, std::min(columns, static_cast<int>(entries.size())));
    // Rounds up so that a part-filled last row counts: 25 pictures in 10 columns give 34 / 10 = 3
    // rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    // Gaps lie only between tiles, hence one fewer than the tiles. Ten columns make 24 + 1750 + 72
    // = 1846 pixels of width.
    Bitmap sheet(MARGIN * 2 + columns * TILE_W + (columns - 1) * GAP,
                 MARGIN * 2 + rows * (LABEL + TILE_H) + (rows - 1) * GAP);
    fill(sheet, 0, 0, sheet.width, sheet.height, {46, 40, 36});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const int x = MARGIN + col * (TILE_W + GAP), y = MARGIN + row * (LABEL + TILE_H + GAP);
        drawNumber(sheet, x + 2, y + 2, entries[i].number);
        // This dark red stays visible wherever the picture is missing or smaller than its tile.
        fill(sheet, x, y + LABEL, TILE_W, TILE_H, {90, 30, 30});
        if (!entries[i].picture.empty()) drawHalved(sheet, x, y + LABEL, TILE_W, TILE_H, entries[i].picture);
    }
    return sheet;
}

}  // namespace Previews
