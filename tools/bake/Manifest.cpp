/*
 * Turns the JSON manifests in the content folder into a list of jobs, each with its output names,
 * a key hashed from its inputs and a function that makes the files. Loader reads the manifests
 * through Node, which carries the file and place for error messages. It reads all fonts before the
 * first atlas, because atlases look fonts up by name. Atlases and single pictures both get their
 * images from renderAll. The making functions hold copies of their data, since the Loader no
 * longer exists once loadJobs has returned. A mistake in a manifest ends the loading with an error
 * rather than a partial list.
 */
#include "Manifest.h"

#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "Atlas.h"
#include "Audio.h"
#include "Error.h"
#include "Font.h"
#include "Parallel.h"
#include "Svg.h"

namespace bake {

namespace {

using json = nlohmann::json;

// Bumped whenever a maker's output would change for the same inputs.
constexpr const char* kAtlasRecipe = "atlas 2";
constexpr const char* kPictureRecipe = "picture 1";
// Goes into the keys of font jobs and also of atlases that hold font pages, because the descriptor
// and the page both come from renderFont.
constexpr const char* kFontRecipe = "font 4";
constexpr const char* kSoundRecipe = "sound 1";
constexpr const char* kMusicRecipe = "music 2";
constexpr const char* kCopyRecipe = "copy 1";
// Frame names count from here. With a count of at most 9999 the numbers run from 10000 to 19998,
// so they all have five digits and sorting them as text keeps the frame order.
constexpr int kFirstFrame = 10000;

// A JSON object read with the manifest's name and the object's place ready for error lines.
class Node {
public:
    // Keeps a reference to the value, so the parsed document must outlive the node and every node
    // that list() makes from it. The file and place are copies.
    Node(const json& value, fs::path file, std::string where)
        : value_(value), file_(std::move(file)), where_(std::move(where)) {
        if (!value_.is_object()) error("is not an object");
    }

    // Puts the place before the message, as in "atlases[0].entries[2]: missing ...". The root has
    // an empty place and gets no prefix.
    [[noreturn]] void error(const std::string& message) const {
        fail(file_, "{}{}", where_.empty() ? "" : where_ + ": ", message);
    }

    bool has(const char* key) const { return value_.contains(key); }
    const json& raw() const { return value_; }
    const std::string& where() const { return where_; }

    // The key is required here; the empty fallback is never used, as the check above has already
    // ruled out a missing key. integer() works the same way.
    std::string string(const char* key) const {
        if (!has(key)) error(fmt::format("missing \"{}\"", key));
        return stringOr(key, "");
    }
    // A missing key gives the fallback, but a key with the wrong type is an error, so a mistyped
    // value is not silently replaced. The has() test must come first: operator[] on a const json
    // does not allow an absent key.
    std::string stringOr(const char* key, const std::string& fallback) const {
        if (!has(key)) return fallback;
        if (!value_[key].is_string()) error(fmt::format("\"{}\" is not a string", key));
        return value_[key].get<std::string>();
    }
    int integer(const char* key) const {
        if (!has(key)) error(fmt::format("missing \"{}\"", key));
        return integerOr(key, 0);
    }
    // A number with a fraction part is refused, even 42.0, because the parser stores it as
    // floating point.
    int integerOr(const char* key, int fallback) const {
        if (!has(key)) return fallback;
        if (!value_[key].is_number_integer()) error(fmt::format("\"{}\" is not a whole number", key));
        return value_[key].get<int>();
    }
    double numberOr(const char* key, double fallback) const {
        if (!has(key)) return fallback;
        if (!value_[key].is_number()) error(fmt::format("\"{}\" is not a number", key));
        return value_[key].get<double>();
    }
    bool boolOr(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        if (!value_[key].is_boolean()) error(fmt::format("\"{}\" is not true or false", key));
        return value_[key].get<bool>();
    }
    std::pair<int, int> size(const char* key) const {
        if (!has(key)) error(fmt::format("missing \"{}\"", key));
        const json& v = value_[key];
        // The tests run left to right: the length is known before v[0] and v[1] are touched, and
        // both are known to be integers before get<int>() is called.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer() ||
            v[0].get<int>() <= 0 || v[1].get<int>() <= 0)
            error(fmt::format("\"{}\" is not [width, height] in whole pixels", key));
        return {v[0].get<int>(), v[1].get<int>()};
    }
    // A missing key gives an empty list, which makes every section of a manifest optional. Each
    // child's place extends the parent's: entry 2 of the first atlas becomes
    // "atlases[0].entries[2]".
    std::vector<Node> list(const char* key) const {
        std::vector<Node> out;
        if (!has(key)) return out;
        if (!value_[key].is_array()) error(fmt::format("\"{}\" is not a list", key));
        for (std::size_t i = 0; i < value_[key].size(); ++i)
            out.emplace_back(value_[key][i], file_,
                             fmt::format("{}{}[{}]", where_.empty() ? "" : where_ + ".", key, i));
        return out;
    }
    // Catches misspelt keys, which would otherwise be taken as absent and replaced by their
    // defaults. A new key must be added to the caller's list as well as read.
    void allow(std::initializer_list<const char*> keys) const {
        for (auto it = value_.begin(); it != value_.end(); ++it) {
            bool known = false;
            for (const char* k : keys) known = known || it.key() == k;
            if (!known) error(fmt::format("unknown key \"{}\"", it.key()));
        }
    }

private:
    const json& value_;
    fs::path file_;
    std::string where_;
};

// What part of the drawing fills the picture.
struct Framing {
    enum class Kind { ink, document, element, rect, unionOfInk } kind = Kind::ink;
    std::string element;
    Box rect;
};

// One picture to render: which element of which file, at what pixel size, and how the drawing is
// fitted to it. It holds no open document, so it can be copied into a job and used on any thread.
struct Drawing {
    std::string name;
    fs::path svg;
    std::string id;  // empty: the whole document
    int width = 0, height = 0;
    bool trim = true;
    Framing framing;
    // Stays -1 for a drawing that is not part of an animation.
    int group = -1;  // frames of one animation share a group and one framing
};

// Without a "box", a drawing with an id is framed by what that element paints, and one without an
// id by the whole document. A string names the element whose box is used, and four numbers give
// the rectangle directly.
Framing readFraming(const Node& node, bool hasId) {
    Framing f;
    f.kind = hasId ? Framing::Kind::ink : Framing::Kind::document;
    if (!node.has("box")) return f;
    const json& box = node.raw()["box"];
    if (box.is_string()) {
        f.kind = Framing::Kind::element;
        f.element = box.get<std::string>();
    } else if (box.is_array() && box.size() == 4 &&
               std::all_of(box.begin(), box.end(), [](auto& v) { return v.is_number(); })) {
        f.kind = Framing::Kind::rect;
        f.rect = {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
        // Only a rectangle from the manifest is tested here; the other kinds get their box from
        // the document when the drawing is rendered.
        if (f.rect.w <= 0 || f.rect.h <= 0) node.error("\"box\" has no area");
    } else {
        node.error("\"box\" is an element id or [x, y, width, height]");
    }
    return f;
}

// Finds the box for a drawing on its own. unionOfInk needs the other frames too, so renderAll
// looks that box up itself and does not call this for it.
Box frame(const SvgDocument& doc, const Drawing& d) {
    switch (d.framing.kind) {
        case Framing::Kind::document: return doc.documentBox();
        case Framing::Kind::element: return doc.logicalBox(d.framing.element);
        case Framing::Kind::rect: return d.framing.rect;
        case Framing::Kind::ink:
        case Framing::Kind::unionOfInk: return doc.inkBox(d.id);
    }
    return doc.documentBox();
}

// Renders drawings on several threads; each thread parses a file once.
std::vector<Image> renderAll(const std::vector<Drawing>& drawings, unsigned threads) {
    // Animation frames are framed by the union of what all of them paint, so they stay aligned.
    std::map<int, Box> groupBoxes;
    {
        // This pass runs on the calling thread and finishes before the workers start, so they only
        // read groupBoxes. Its documents are dropped at the end of the block.
        std::map<std::string, std::unique_ptr<SvgDocument>> docs;
        for (const Drawing& d : drawings) {
            if (d.group < 0 || d.framing.kind != Framing::Kind::unionOfInk) continue;
            auto& doc = docs[d.svg.string()];
            if (!doc) doc = std::make_unique<SvgDocument>(d.svg);
            // The first frame of a group starts from a default Box, which operator[] inserts;
            // later frames widen the result.
            groupBoxes[d.group] = unite(groupBoxes[d.group], doc->inkBox(d.id));
        }
    }
    std::vector<Image> images(drawings.size());
    // One cache per worker number, so workers do not share parsed documents and need no lock. At
    // least one cache is made even when threads is 0.
    std::vector<std::map<std::string, std::unique_ptr<SvgDocument>>> caches(std::max(threads, 1u));
    parallelFor(drawings.size(), threads, [&](std::size_t i, unsigned worker) {
        const Drawing& d = drawings[i];
        auto& doc = caches[worker][d.svg.string()];
        if (!doc) doc = std::make_unique<SvgDocument>(d.svg);
        // Uses at() rather than operator[], which could insert into the map while other workers
        // read it.
        const Box box = d.framing.kind == Framing::Kind::unionOfInk ? groupBoxes.at(d.group) : frame(*doc, d);
        // Each index has its own slot, made beforehand, so the images come out in the order of the
        // drawings whichever worker finishes first.
        images[i] = doc->render(d.id, box, d.width, d.height);
    });
    return images;
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// A font as read from a manifest. Its own job uses it for the descriptor, and an atlas that lists
// it uses it for the page, so both are rendered from the same setup.
struct FontDef {
    FontSetup setup;
    std::string folder;
    std::string name;
    fs::path manifest;
    // The manifest entry as text; it goes into the keys, so a change to any setting changes them.
    std::string json;
    std::uint64_t fileHash = 0;
};

// Lives only for one call of load(), which moves the jobs out. Options and hashes are held by
// reference and must outlast that call.
class Loader {
public:
    Loader(const ManifestOptions& options, FileHashes& hashes) : options_(options), hashes_(hashes) {}

    std::vector<Job> load() {
        const fs::path folder = options_.content / "manifest";
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) fail(folder, "no such folder: the manifests belong here");
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified. Sorting fixes the order of the jobs, and also which of
        // two clashing entries is reported.
        std::sort(files.begin(), files.end());

        std::vector<std::pair<fs::path, json>> manifests;
        for (const fs::path& file : files) {
            // With exceptions switched off, a syntax error gives a discarded value, which is then
            // reported with the file's name.
            json doc = json::parse(readFile(file), nullptr, false);
            if (doc.is_discarded()) fail(file, "is not valid JSON");
            manifests.emplace_back(file, std::move(doc));
        }
        // Fonts first: their pages go into atlases that any manifest may declare.
        for (const auto& [file, doc] : manifests) {
            Node root(doc, file, "");
            const std::string outFolder = folderOf(root);
            for (const Node& font : root.list("fonts")) readFont(font, outFolder, file);
        }
        for (const auto& [file, doc] : manifests) {
            Node root(doc, file, "");
            // Checked in the second pass, so a mistake inside a font is reported before an unknown
            // key at the top level.
            root.allow({"folder", "atlases", "pictures", "fonts", "sounds", "music", "copies"});
            const std::string outFolder = folderOf(root);
            for (const Node& atlas : root.list("atlases")) addAtlas(atlas, outFolder);
            for (const Node& picture : root.list("pictures")) addPicture(picture, outFolder);
            for (const Node& sound : root.list("sounds")) addSound(sound, outFolder);
            for (const Node& music : root.list("music")) addMusic(music, outFolder);
            for (const Node& copy : root.list("copies")) addCopy(copy, outFolder);
        }
        // Font jobs come last and in order of name. If a descriptor's path is already taken, the
        // error is therefore reported against the font.
        for (const auto& [name, font] : fonts_) addFontJob(font);
        return std::move(jobs_);
    }

private:
    std::string folderOf(const Node& root) {
        // Slashes at the end are dropped so that joinPath does not double them: "ui/" becomes
        // "ui". A folder of "/" becomes empty, which means no folder at all.
        std::string folder = root.stringOr("folder", "");
        while (!folder.empty() && folder.back() == '/') folder.pop_back();
        if (!folder.empty() && (folder.front() == '/' || folder.find("..") != std::string::npos))
            root.error("\"folder\" must lie inside the application folder");
        return folder;
    }

    // Paths in a manifest are relative to the content folder. A missing file is reported here, at
    // load time, with the key that named it, instead of later when the job runs.
    fs::path source(const Node& node, const char* key) {
        const std::string relative = node.string(key);
        fs::path path = options_.content / relative;
        std::error_code ec;
        if (!fs::exists(path, ec)) node.error(fmt::format("\"{}\": no such file {}", key, path.string()));
        return path;
    }

    // Every job passes through here, so no two jobs can claim the same output path. emplace leaves
    // an existing owner in place, and the message names it.
    void addJob(const Node& where, Job job) {
        for (const std::string& out : job.outputs) {
            if (auto [it, fresh] = owners_.emplace(out, where.where()); !fresh)
                where.error(fmt::format("{} is already made by {}", out, it->second));
        }
        jobs_.push_back(std::move(job));
    }

    // Fills in what entries, frames and pictures have in common. For frames, addAtlas then
    // replaces the id and, when there is no "box", the framing.
    Drawing readDrawing(const Node& node, const std::string& name) {
        Drawing d;
        d.name = name;
        d.svg = source(node, "svg");
        d.id = node.stringOr("id", "");
        std::tie(d.width, d.height) = node.size("size");
        d.trim = node.boolOr("trim", true);
        d.framing = readFraming(node, !d.id.empty());
        return d;
    }

    void addAtlas(const Node& atlas, const std::string& folder) {
        atlas.allow({"name", "entries", "frames", "fontPages"});
        const std::string name = atlas.string("name");
        Hasher key;
        // The dump covers everything written in the atlas entry, such as names, sizes and boxes.
        // The contents of the fonts and drawings it refers to are added further down.
        key.add(kAtlasRecipe).add(atlas.raw().dump());
        std::vector<Drawing> drawings;
        for (const Node& entry : atlas.list("entries")) {
            entry.allow({"name", "svg", "id", "size", "trim", "box"});
            drawings.push_back(readDrawing(entry, entry.string("name")));
        }
        int group = 0;
        std::vector<std::pair<int, std::string>> prefixes;
        for (const Node& frames : atlas.list("frames")) {
            frames.allow({"prefix", "svg", "id", "ids", "count", "size", "trim", "box"});
            const std::string prefix = frames.string("prefix");
            prefixes.emplace_back(group, prefix);
            std::vector<std::string> ids;
            // Frames are either listed by id or made from a pattern and a count. When "ids" is
            // present, "id" and "count" are not used to build the list.
            if (frames.has("ids")) {
                for (const auto& id : frames.raw()["ids"]) {
                    if (!id.is_string()) frames.error("\"ids\" is not a list of strings");
                    ids.push_back(id.get<std::string>());
                }
            } else {
                const std::string pattern = frames.string("id");
                const int count = frames.integer("count");
                if (count < 1 || count > 9999) frames.error("\"count\" is from 1 to 9999");
                if (pattern.find("{i}") == std::string::npos && pattern.find("{n}") == std::string::npos)
                    frames.error("\"id\" of frames needs {i} (0, 1, ...) or {n} (10000, 10001, ...)");
                for (int i = 0; i < count; ++i) {
                    std::string id = pattern;
                    // Both tokens are three characters long, hence the 3 in replace. For i = 2,
                    // "walk_{i}" becomes "walk_2" and "walk{n}" becomes "walk10002". The inserted
                    // digits contain no token, so the search ends.
                    for (auto [token, value] : {std::pair{"{i}", i}, std::pair{"{n}", kFirstFrame + i}})
                        for (auto at = id.find(token); at != std::string::npos; at = id.find(token))
                            id.replace(at, 3, std::to_string(value));
                    ids.push_back(id);
                }
            }
            if (ids.empty()) frames.error("no frames");
            for (std::size_t i = 0; i < ids.size(); ++i) {
                // The name counts from 10000 whatever the ids are: prefix "run" gives "run10000",
                // "run10001" and so on.
                Drawing d = readDrawing(frames, prefix + std::to_string(kFirstFrame + static_cast<int>(i)));
                d.id = ids[i];
                d.group = group;
                // Framed singly, each frame would be fitted to its own ink and the figure would
                // shift and change size between frames. An explicit "box" is already the same for
                // all of them.
                if (!frames.has("box")) d.framing.kind = Framing::Kind::unionOfInk;
                drawings.push_back(std::move(d));
            }
            ++group;
        }
        // An animation takes every entry that begins with its prefix, so nothing else may.
        std::set<std::string> names;
        for (const Drawing& d : drawings) {
            if (!names.insert(d.name).second) atlas.error(fmt::format("two entries are named '{}'", d.name));
            // An entry "runner" clashes with prefix "run", and so does a frame "runfast10000" of
            // another group. Frames of the group itself are let through.
            for (const auto& [group, prefix] : prefixes)
                if (d.group != group && d.name.rfind(prefix, 0) == 0)
                    atlas.error(
                        fmt::format("'{}' begins with '{}', the prefix of an animation", d.name, prefix));
        }
        std::vector<const FontDef*> pages;
        if (atlas.has("fontPages")) {
            for (const auto& font : atlas.raw()["fontPages"]) {
                if (!font.is_string()) atlas.error("\"fontPages\" is not a list of font names");
                auto it = fonts_.find(font.get<std::string>());
                if (it == fonts_.end())
                    atlas.error(fmt::format("no font is named '{}'", font.get<std::string>()));
                // The pointers stay valid because fonts_ is a std::map and gets no new entries
                // after the first pass.
                pages.push_back(&it->second);
                // The font's settings and file are hashed here because the atlas entry itself
                // holds only the font's name.
                key.add(kFontRecipe).add(it->second.json).add(it->second.fileHash);
            }
        }
        // The file's contents are hashed along with its path, so editing an SVG changes the key
        // although the manifest stays the same.
        for (const Drawing& d : drawings) key.add(d.svg.string()).add(hashes_.of(d.svg));

        Job job;
        job.label = joinPath(folder, name);
        job.outputs = {joinPath(folder, name + ".png"), joinPath(folder, name + ".xml")};
        job.key = key.value();
        const unsigned threads = options_.threads;
        std::vector<FontSetup> setups;
        setups.reserve(pages.size());
        // Copied because the job outlives fonts_, to which the pointers lead.
        for (const FontDef* font : pages) setups.push_back(font->setup);
        job.make = [name, folder, drawings, setups, threads] {
            std::vector<Image> images = renderAll(drawings, threads);
            std::vector<AtlasEntry> entries;
            // Relies on renderAll keeping the order of the drawings. The images are moved out, as
            // nothing reads them afterwards.
            for (std::size_t i = 0; i < drawings.size(); ++i)
                entries.push_back({drawings[i].name, std::move(images[i]), drawings[i].trim});
            // A font page is never trimmed: its descriptor counts from the page's corner.
            for (const FontSetup& setup : setups)
                entries.push_back({setup.page, renderFont(setup).page, false});
            AtlasPage page = buildAtlas(name, joinPath(folder, name), std::move(entries));
            return std::vector<OutputFile>{{joinPath(folder, name + ".png"), encodePng(page.image)},
                                           {joinPath(folder, name + ".xml"), std::move(page.xml)}};
        };
        addJob(atlas, std::move(job));
    }

    // One drawing rendered to its own file. "trim" is not an allowed key here, and the image keeps
    // the full size that was asked for.
    void addPicture(const Node& picture, const std::string& folder) {
        picture.allow({"name", "svg", "id", "size", "box", "format", "quality"});
        Drawing d = readDrawing(picture, picture.string("name"));
        const std::string format = picture.stringOr("format", "png");
        if (format != "png" && format != "jpeg") picture.error("\"format\" is \"png\" or \"jpeg\"");
        // Range-checked for PNG as well, though only encodeJpeg uses it.
        const int quality = picture.integerOr("quality", 90);
        if (quality < 1 || quality > 100) picture.error("\"quality\" is from 1 to 100");
        const std::string out = joinPath(folder, d.name + (format == "png" ? ".png" : ".jpg"));
        Job job;
        job.label = out;
        job.outputs = {out};
        job.key = Hasher().add(kPictureRecipe).add(picture.raw().dump()).add(hashes_.of(d.svg)).value();
        job.make = [d, out, format, quality] {
            // A single drawing needs one worker. The image is moved out of the temporary list
            // before that list is destroyed at the end of the statement.
            Image image = std::move(renderAll({d}, 1).front());
            return std::vector<OutputFile>{
                {out, format == "png" ? encodePng(image) : encodeJpeg(image, quality)}};
        };
        addJob(picture, std::move(job));
    }

    // Checks and stores a font without making a job. The job is added at the end of load(), when
    // atlases have already had their chance to use the font.
    void readFont(const Node& font, const std::string& folder, const fs::path& manifest) {
        font.allow({"name", "face", "file", "size", "lineHeight", "chars", "exclude", "page", "pageSize",
                    "stroke", "drop", "tracking"});
        FontDef def;
        def.name = font.string("name");
        def.folder = folder;
        def.manifest = manifest;
        def.json = font.raw().dump();
        FontSetup& setup = def.setup;
        setup.face = font.string("face");
        const std::string file = font.string("file");
        // The project's own fonts folder is put first in the list, ahead of the system folders.
        std::vector<fs::path> places{options_.content / "fonts"};
        places.insert(places.end(), systemFontFolders().begin(), systemFontFolders().end());
        auto found = findFile(file, places);
        if (!found) font.error(fmt::format("font file {} is neither in content/fonts nor installed", file));
        setup.file = *found;
        // Hashing the file that was found makes the key depend on the font actually used, which
        // may differ from one machine to another.
        def.fileHash = hashes_.of(setup.file);
        setup.size = font.integer("size");
        if (setup.size < 4 || setup.size > 512) font.error("\"size\" is from 4 to 512 pixels");
        setup.lineHeight = font.integerOr("lineHeight", 0);
        // The page goes by the font's name unless another is given; in an atlas this becomes the
        // name of the page's entry.
        setup.page = font.stringOr("page", def.name);
        if (font.has("pageSize")) std::tie(setup.pageWidth, setup.pageHeight) = font.size("pageSize");
        // The field's own default is passed as the fallback, so FontSetup remains the one place
        // where these values are set.
        setup.stroke = font.numberOr("stroke", setup.stroke);
        setup.drop = font.numberOr("drop", setup.drop);
        setup.tracking = font.numberOr("tracking", setup.tracking);
        if (!font.has("chars") || !font.raw()["chars"].is_array())
            font.error("\"chars\" is a list of code points and ranges such as \"20-7E\"");
        std::set<char32_t> excluded;
        for (char32_t c : decodeUtf8(font.stringOr("exclude", ""))) excluded.insert(c);
        std::set<char32_t> seen;
        for (const auto& item : font.raw()["chars"]) {
            if (!item.is_string()) font.error("\"chars\" is a list of strings such as \"20-7E\"");
            std::vector<char32_t> codes;
            try {
                // A malformed range raises an error that does not know the manifest, so it is
                // caught and raised again with the font's place.
                codes = parseCodeRange(item.get<std::string>());
            } catch (const BakeError& e) {
                font.error(e.what());
            }
            // Keeps the first appearance of each code point, in the order of the manifest. With
            // "20-7E" followed by "41", the second 41 is dropped; an excluded character is left
            // out wherever it appears.
            for (char32_t c : codes)
                if (!excluded.count(c) && seen.insert(c).second) setup.chars.push_back(c);
        }
        if (setup.chars.empty()) font.error("no characters");
        // Font names are shared by all manifests, since an atlas in one may use a font from
        // another, so a repeated name is an error even across files.
        if (!fonts_.emplace(def.name, def).second)
            font.error(fmt::format("a second font named '{}'", def.name));
    }

    // Writes only the descriptor. The page picture reaches the output through an atlas that lists
    // the font under "fontPages".
    void addFontJob(const FontDef& font) {
        const std::string out = joinPath(font.folder, font.name + ".fnt");
        Job job;
        job.label = out;
        job.outputs = {out};
        job.key = Hasher().add(kFontRecipe).add(font.json).add(font.fileHash).value();
        job.make = [setup = font.setup, out] {
            return std::vector<OutputFile>{{out, renderFont(setup).descriptor}};
        };
        // A Node needs an object to refer to, but only the file and the place matter here, so an
        // empty one will do.
        static const json nothing = json::object();
        Node where(nothing, font.manifest, "font " + font.name);
        addJob(where, std::move(job));
    }

    void addSound(const Node& sound, const std::string& folder) {
        sound.allow({"name", "recipe"});
        const fs::path recipe = source(sound, "recipe");
        const std::string out = joinPath(folder, sound.string("name") + ".ogg");
        Job job;
        job.label = out;
        job.outputs = {out};
        job.key = Hasher().add(kSoundRecipe).add(sound.raw().dump()).add(hashes_.of(recipe)).value();
        const std::string sox = options_.sox;
        job.make = [recipe, out, sox] {
            // The counter is shared by all sound jobs and the process id separates simultaneous
            // runs, so no two calls get the same scratch path. It is atomic in case jobs run on
            // several threads.
            static std::atomic<unsigned> counter{0};
            const auto scratch = fs::temp_directory_path() /
                                 fmt::format("bake-sound-{}-{}", static_cast<long>(getpid()), counter++);
            Audio audio = renderRecipe(recipe, scratch, sox);
            return std::vector<OutputFile>{{out, encodeOgg(audio, recipe)}};
        };
        addJob(sound, std::move(job));
    }

    // Looks for the sound bank when the first piece of music asks for it, so manifests without
    // music need none installed. The path and its hash are kept for later calls; an explicit
    // option wins over the search.
    const fs::path& soundFont(const Node& where) {
        if (soundFont_.empty()) {
            if (!options_.soundFont.empty()) {
                soundFont_ = options_.soundFont;
            } else {
                auto found = findFile("FluidR3Mono_GM.sf3", systemSoundFontFolders());
                if (!found) found = findFile("FluidR3_GM.sf2", systemSoundFontFolders());
                if (!found)
                    where.error("no General MIDI sound bank is installed (package fluidr3mono-gm-soundfont)");
                soundFont_ = *found;
            }
            soundFontHash_ = hashes_.of(soundFont_);
        }
        return soundFont_;
    }

    void addMusic(const Node& music, const std::string& folder) {
        music.allow({"name", "score"});
        const fs::path score = source(music, "score");
        const std::string out = joinPath(folder, music.string("name") + ".ogg");
        // This call must come before the key is built, because it also sets soundFontHash_.
        const fs::path bank = soundFont(music);
        Job job;
        job.label = out;
        job.outputs = {out};
        job.key = Hasher()
                      .add(kMusicRecipe)
                      .add(music.raw().dump())
                      .add(hashes_.of(score))
                      .add(soundFontHash_)
                      .value();
        job.make = [score, bank, out] {
            return std::vector<OutputFile>{{out, encodeOgg(renderScore(score, bank), score)}};
        };
        addJob(music, std::move(job));
    }

    // Copies one file or a whole folder, with one job per file, so each has its own key. Without
    // "to", the source's own name is used.
    void addCopy(const Node& copy, const std::string& folder) {
        copy.allow({"from", "to"});
        const fs::path from = source(copy, "from");
        const std::string to = joinPath(folder, copy.stringOr("to", from.filename().string()));
        std::vector<std::pair<fs::path, std::string>> files;
        if (fs::is_directory(from)) {
            for (const auto& entry : fs::recursive_directory_iterator(from)) {
                if (!entry.is_regular_file()) continue;
                // Keeps the layout below the source folder: a file "a/b.png" inside it, copied to
                // "img", becomes "img/a/b.png".
                files.emplace_back(entry.path(),
                                   to + "/" + fs::relative(entry.path(), from).generic_string());
            }
            // The iterator's order is unspecified, so the files are sorted to give the jobs a
            // fixed order.
            std::sort(files.begin(), files.end());
        } else {
            files.emplace_back(from, to);
        }
        for (const auto& [file, out] : files) {
            Job job;
            job.label = out;
            job.outputs = {out};
            job.key = Hasher().add(kCopyRecipe).add(hashes_.of(file)).value();
            job.make = [file, out] { return std::vector<OutputFile>{{out, readFile(file)}}; };
            addJob(copy, std::move(job));
        }
    }

    const ManifestOptions& options_;
    FileHashes& hashes_;
    std::map<std::string, FontDef> fonts_;
    // Maps each output path to the place in the manifest that makes it.
    std::map<std::string, std::string> owners_;
    std::vector<Job> jobs_;
    // Empty until soundFont() has run.
    fs::path soundFont_;
    std::uint64_t soundFontHash_ = 0;
};

}  // namespace

std::vector<Job> loadJobs(const ManifestOptions& options, FileHashes& hashes) {
    return Loader(options, hashes).load();
}

}  // namespace bake
