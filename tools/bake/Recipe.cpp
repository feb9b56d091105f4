/*
 * Makes sound by running sox on a text recipe, and moves sound between memory and files through
 * libsndfile. renderRecipe parses the recipe, has run start sox once per layer and once more for
 * the mix, and loads the result with readAudio. encodeOgg is the separate last step that turns
 * samples into Ogg Vorbis bytes. The steps pass their data through scratch files, so a file must
 * be complete before the next step opens it.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <sstream>

#include <sndfile.h>

#include "Audio.h"
#include "Error.h"
#include "Files.h"

// The child process gets this process's environment unchanged.
extern char** environ;

namespace bake {

namespace {

// Splits on whitespace only and knows no quotes, so a single sox argument in a recipe cannot
// contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Runs a program without a shell; returns its exit status, its error output in `errors`.
int run(const std::vector<std::string>& argv, const std::filesystem::path& errorsFile, std::string& errors) {
    // The pointers refer to the strings in argv, which must stay unchanged until the program is
    // spawned. The null entry ends the list.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Error output goes to a file rather than a pipe, so the child cannot block on a full pipe
    // while the parent waits. Truncating it keeps messages of an earlier run out.
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        errors = "cannot run " + argv[0];
        return -1;
    }
    int status = 0;
    // A signal can interrupt the wait before the child ends, so it is taken up again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::error_code ec;
    errors = std::filesystem::exists(errorsFile, ec) ? readFile(errorsFile) : "";
    // Only the first line is kept, to fit into a one-line error message.
    if (auto end = errors.find('\n'); end != std::string::npos) errors.resize(end);
    // A program ended by a signal has no exit status; -1 makes callers treat it as a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Audio readAudio(const std::filesystem::path& file) {
    SF_INFO info{};
    SNDFILE* in = sf_open(file.c_str(), SFM_READ, &info);
    if (!in) fail(file, "cannot be read as sound: {}", sf_strerror(nullptr));
    Audio audio;
    audio.channels = info.channels;
    audio.samples.resize(static_cast<std::size_t>(info.frames) * info.channels);
    const sf_count_t got = sf_readf_float(in, audio.samples.data(), info.frames);
    // Fewer frames may arrive than the header promised, so the buffer is cut to what was read. A
    // negative count becomes zero.
    audio.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
    sf_close(in);
    return audio;
}

std::string encodeOgg(const Audio& audio, const std::filesystem::path& nameForErrors) {
    if (audio.frames() == 0) fail(nameForErrors, "makes no sound");
    // libsndfile writes to a file; a unique scratch name keeps parallel encodes apart.
    static std::atomic<unsigned> counter{0};
    // The process id separates bakes running at once, and the counter separates threads within
    // one.
    const auto scratch = std::filesystem::temp_directory_path() /
                         fmt::format("bake-{}-{}.ogg", static_cast<long>(getpid()), counter++);
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = audio.channels;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(scratch.c_str(), SFM_WRITE, &info);
    if (!out) fail(nameForErrors, "cannot encode Ogg Vorbis: {}", sf_strerror(nullptr));
    // libsndfile takes this quality on a scale from 0 to 1, and it must be set before the first
    // samples are written.
    double quality = 0.5;
    sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    std::vector<float> clipped(audio.samples);
    // Mixed layers can exceed full scale. The clamp works on a copy because the caller's audio is
    // const.
    for (float& s : clipped) s = std::clamp(s, -1.0f, 1.0f);
    // The encoder's stack use grows with the block it is handed, so long tunes go in pieces.
    constexpr sf_count_t BLOCK_FRAMES = 4096;
    const sf_count_t frames = static_cast<sf_count_t>(audio.frames());
    // The last piece is shorter: 10000 frames go as 4096, 4096 and 1808.
    for (sf_count_t at = 0; at < frames; at += BLOCK_FRAMES)
        sf_writef_float(out, clipped.data() + at * audio.channels, std::min(BLOCK_FRAMES, frames - at));
    // Closing writes out the end of the stream, so it must come before the file is read back.
    sf_close(out);
    std::string bytes = readFile(scratch);
    std::error_code ec;
    std::filesystem::remove(scratch, ec);
    return bytes;
}

// The scratch folder is deleted with all it contains at the end, and its file names are fixed.
// Pass a folder that holds nothing else and that no other running call uses.
Audio renderRecipe(const std::filesystem::path& recipe, const std::filesystem::path& scratch,
                   const std::string& sox) {
    std::istringstream lines(readFile(recipe));
    std::vector<std::vector<std::string>> layers;
    std::vector<std::string> mix;
    int channels = 1;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Here a "#" starts a comment even inside a word, unlike in scores.
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        auto w = words(line);
        if (w.empty()) continue;
        const std::string keyword = w.front();
        w.erase(w.begin());
        if (keyword == "layer") {
            if (w.empty())
                fail(recipe, "line {}: a layer needs sox effects, such as \"synth 0.1 sine 440\"",
                     lineNumber);
            layers.push_back(std::move(w));
        } else if (keyword == "mix") {
            // Several mix lines add up to one chain of effects, in file order.
            mix.insert(mix.end(), w.begin(), w.end());
        } else if (keyword == "channels") {
            if (w.size() != 1 || (w[0] != "1" && w[0] != "2"))
                fail(recipe, "line {}: channels is 1 or 2", lineNumber);
            // Applies to all layers wherever the line stands, since sox runs only after the whole
            // recipe is read; the last such line wins.
            channels = std::stoi(w[0]);
        } else {
            fail(recipe, "line {}: unknown keyword '{}' (layer, mix or channels)", lineNumber, keyword);
        }
    }
    if (layers.empty()) fail(recipe, "has no layer");

    std::error_code ec;
    std::filesystem::create_directories(scratch, ec);
    const auto errorsFile = scratch / "sox-errors.txt";
    // sox applies format options to the file named after them, so this list goes right before each
    // output file.
    const std::vector<std::string> format{
        "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), "-e", "floating-point", "-b",
        "32"};
    // Repeatable mode seeds sox's noise the same way every run, so a bake is reproducible.
    std::vector<std::string> mixArgs{sox, "-R", "-q", "-V1"};
    // A single layer has nothing to mix, and the second run then just applies the mix effects to
    // it.
    if (layers.size() > 1) mixArgs.push_back("-m");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto file = (scratch / fmt::format("layer{}.wav", i)).string();
        // The -n stands for an empty input: the layer's effects, such as synth, create the sound
        // themselves.
        std::vector<std::string> argv{sox, "-R", "-q", "-V1", "-n"};
        argv.insert(argv.end(), format.begin(), format.end());
        argv.push_back(file);
        argv.insert(argv.end(), layers[i].begin(), layers[i].end());
        std::string errors;
        if (run(argv, errorsFile, errors) != 0) fail(recipe, "layer {}: sox failed: {}", i + 1, errors);
        // Each layer keeps its own level: sox would otherwise divide a mix by its count.
        if (layers.size() > 1) mixArgs.insert(mixArgs.end(), {"-v", "1"});
        mixArgs.push_back(file);
    }
    const auto mixed = (scratch / "mix.wav").string();
    mixArgs.insert(mixArgs.end(), format.begin(), format.end());
    mixArgs.push_back(mixed);
    mixArgs.insert(mixArgs.end(), mix.begin(), mix.end());
    std::string errors;
    if (run(mixArgs, errorsFile, errors) != 0) fail(recipe, "mix: sox failed: {}", errors);
    Audio audio = readAudio(mixed);
    std::filesystem::remove_all(scratch, ec);
    return audio;
}

}  // namespace bake
