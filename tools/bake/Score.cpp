/*
 * Turns a text score into stereo samples with FluidSynth. Parser reads the file line by line into
 * a Score, whose notes carry start and length in beats, and renderScore converts these to
 * frame-exact events and renders the stretches between them. The result is then folded into a loop
 * or trimmed at its end, and scaled to the wanted peak. Parser and renderScore both number the
 * melodic channels by track order, and the two must agree or notes would sound with another
 * track's instrument.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <sstream>

#include <fluidsynth.h>

#include "Audio.h"
#include "Error.h"
#include "Files.h"

namespace bake {

namespace {

// Counted from 0, so this is MIDI channel 10, which General MIDI reserves for percussion.
constexpr int kDrumChannel = 9;
// Sound left ringing after the last note, folded back over the start of a loop.
constexpr double kTailSeconds = 4.0;

// Maps to General MIDI percussion keys. The map is built once, on the first call, and then shared.
const std::map<std::string, int>& drumNames() {
    static const std::map<std::string, int> names{
        {"kick", 36},      {"kick2", 35},         {"rim", 37},        {"snare", 38},      {"clap", 39},
        {"snare2", 40},    {"tom-low", 41},       {"hat", 42},        {"tom", 45},        {"pedalhat", 44},
        {"openhat", 46},   {"tom-mid", 47},       {"tom-high", 50},   {"crash", 49},      {"ride", 51},
        {"tamb", 54},      {"cowbell", 56},       {"bongo-high", 60}, {"bongo-low", 61},  {"conga-high", 63},
        {"conga-low", 64}, {"timbale", 65},       {"agogo", 67},      {"cabasa", 69},     {"shaker", 70},
        {"whistle", 72},   {"guiro", 73},         {"clave", 75},      {"block-high", 76}, {"block-low", 77},
        {"triangle", 81},  {"triangle-mute", 80},
    };
    return names;
}

// The defaults hold for whatever the track line leaves out. Programs count from 1 here and from 0
// in the synthesiser.
struct Track {
    bool drums = false;
    int program = 1;
    int velocity = 96;
    int volume = 100;
    int pan = 0;  // -100 left .. 100 right
    double gate = 0.92;
    double length = 0;  // beats
    std::string name;
};

// The length already includes the track's gate, so it is the time the key is held, not the step to
// the next note.
struct Note {
    double start = 0, length = 0;  // beats
    int channel = 0, key = 60, velocity = 96;
};

// A tempo of 0 means none was given, which the parser rejects; a meter of 0 turns the bar line
// checks off.
struct Score {
    double tempo = 0;
    double meter = 0;
    bool loop = false;
    double length = 0;
    double level = -1;  // dB of the loudest sample
    double tail = -1;   // seconds of ring-out kept after the last release; below 0, until silent
    double roomSize = 0.5, reverbLevel = 0.35;
    std::vector<Track> tracks;
    std::vector<Note> notes;
};

// A comment runs from a "#" that starts a word to the end of the line; "f#3" is a note.
void stripComment(std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The cast matters: isspace is undefined for negative values, which bytes beyond ASCII can
        // have as plain char.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            line.resize(i);
            return;
        }
    }
}

// Good for one parse only, since parse moves the score out. The position, duration and channel
// describe the track being read and carry over from one of its lines to the next.
class Parser {
public:
    explicit Parser(const std::filesystem::path& file) : file_(file) {}

    Score parse() {
        std::istringstream lines(readFile(file_));
        for (std::string line; std::getline(lines, line);) {
            ++line_;
            stripComment(line);
            std::istringstream in(line);
            std::vector<std::string> w;
            for (std::string word; in >> word;) w.push_back(word);
            if (w.empty()) continue;
            // The line has at least one word here, so its first character exists.
            const bool indented = line[0] == ' ' || line[0] == '\t';
            if (indented || w[0] == "|") {
                if (score_.tracks.empty()) error("notes come before any track");
                notes(w);
            } else {
                header(w);
            }
        }
        if (!repeats_.empty()) error("a repeat opened with [ is never closed");
        if (score_.tempo <= 0) error("no tempo");
        if (score_.tracks.empty()) error("no track");
        // A track is otherwise closed by the one that follows, so the last needs closing here.
        finishTrack();
        for (const Track& t : score_.tracks) score_.length = std::max(score_.length, t.length);
        // A given length overrides the longest track in either direction: it can add silence
        // before a loop repeats or make the loop shorter than its notes.
        if (explicitLength_ > 0) score_.length = explicitLength_;
        if (score_.length <= 0) error("no notes");
        // Checked at the end because the loop and tail lines may come in either order. Setting the
        // line number back makes the message point at the tail line.
        if (score_.loop && score_.tail > 0) {
            line_ = tailLine_;
            error("tail is for sounds that end; a loop has no end");
        }
        return std::move(score_);
    }

private:
    [[noreturn]] void error(const std::string& message) { fail(file_, "line {}: {}", line_, message); }

    // Reads a plain number or a fraction, so "3/4" gives 0.75. The whole text must be used up,
    // which rejects "3x" and "1/2/3". Values out of range and a zero divisor end in the same
    // error.
    double number(const std::string& text, const char* what) {
        try {
            std::size_t used = 0;
            const auto slash = text.find('/');
            double value = 0;
            if (slash != std::string::npos) {
                const double n = std::stod(text.substr(0, slash), &used);
                if (used != slash) throw std::invalid_argument(text);
                const double d = std::stod(text.substr(slash + 1), &used);
                if (used != text.size() - slash - 1 || d == 0) throw std::invalid_argument(text);
                value = n / d;
            } else {
                value = std::stod(text, &used);
                if (used != text.size()) throw std::invalid_argument(text);
            }
            return value;
        } catch (const std::exception&) {
            error(fmt::format("'{}' is not a {}", text, what));
        }
    }

    void header(const std::vector<std::string>& w) {
        const std::string& key = w[0];
        auto arg = [&](std::size_t i, const char* what) {
            if (i >= w.size()) error(fmt::format("{} needs a {}", key, what));
            return number(w[i], what);
        };
        if (key == "tempo") {
            score_.tempo = arg(1, "number of beats per minute");
        } else if (key == "meter") {
            score_.meter = arg(1, "number of beats per bar");
        } else if (key == "loop") {
            score_.loop = true;
        } else if (key == "length") {
            explicitLength_ = arg(1, "number of beats");
        } else if (key == "level") {
            score_.level = arg(1, "level in dB such as -3");
            if (score_.level > 0) error("level is at most 0 dB");
        } else if (key == "tail") {
            score_.tail = arg(1, "number of seconds");
            tailLine_ = line_;
            if (score_.tail <= 0) error("tail is above 0 seconds");
        } else if (key == "reverb") {
            score_.roomSize = arg(1, "room size from 0 to 1");
            score_.reverbLevel = arg(2, "level from 0 to 1");
        } else if (key == "track" || key == "drums") {
            // Must run before the new track is added, because it stores the position in the last
            // track of the list.
            finishTrack();
            Track t;
            t.drums = key == "drums";
            t.name = w.size() > 1 ? w[1] : key;
            // Options come in pairs after the name, so a name is required before the first option.
            // In "track lead program 81 pan -30" the pairs start at words 2 and 4.
            for (std::size_t i = 2; i < w.size(); i += 2) {
                const std::string& option = w[i];
                const double value = arg(i + 1, "value");
                if (option == "program")
                    t.program = static_cast<int>(value);
                else if (option == "vel")
                    t.velocity = static_cast<int>(value);
                else if (option == "volume")
                    t.volume = static_cast<int>(value);
                else if (option == "pan")
                    t.pan = static_cast<int>(value);
                else if (option == "gate")
                    t.gate = value;
                else
                    error(fmt::format("unknown track option '{}' (program, vel, volume, pan, gate)", option));
            }
            if (t.program < 1 || t.program > 128) error("program is a General MIDI number from 1 to 128");
            if (t.velocity < 1 || t.velocity > 127) error("vel is from 1 to 127");
            if (t.pan < -100 || t.pan > 100) error("pan is from -100 to 100");
            if (t.gate <= 0 || t.gate > 1) error("gate is above 0 and at most 1");
            if (!t.drums) {
                if (melodicChannels_ >= 15) error("more than 15 melodic tracks");
                // Tracks 0 to 8 get the channel of the same number and later ones move up by one
                // to skip the drums: the tenth track plays on channel 10, the fifteenth on 15.
                channel_ = melodicChannels_ < kDrumChannel ? melodicChannels_ : melodicChannels_ + 1;
                ++melodicChannels_;
            } else {
                channel_ = kDrumChannel;
            }
            score_.tracks.push_back(t);
            // Tracks play together, so each starts again at beat 0, with a duration of one beat
            // until a note sets another.
            position_ = 0;
            duration_ = 1;
        } else {
            error(fmt::format(
                "unknown keyword '{}' (tempo, meter, loop, length, level, reverb, tail, track, drums)", key));
        }
    }

    // The position after the last token includes rests, so a closing rest lengthens the track.
    void finishTrack() {
        if (!score_.tracks.empty())
            score_.tracks.back().length = std::max(score_.tracks.back().length, position_);
    }

    int pitch(const std::string& text) {
        const Track& t = score_.tracks.back();
        if (t.drums) {
            // Drum names go first because many would otherwise be taken for notes: "clap" and
            // "crash" begin with the note letter c. A drum track still accepts notes and numbers.
            if (auto it = drumNames().find(text); it != drumNames().end()) return it->second;
        }
        if (text.size() > 1 && text[0] == 'n') {
            const double n = number(text.substr(1), "MIDI note number");
            if (n < 0 || n > 127) error(fmt::format("'{}' is outside MIDI notes 0 to 127", text));
            return static_cast<int>(n);
        }
        // Semitones above C, in the order of the letters from a.
        static const int steps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
        if (letter < 'a' || letter > 'g')
            error(fmt::format("'{}' is not a note such as c4, f#3, bb2{}", text,
                              t.drums ? " or a drum name" : ""));
        int key = steps[letter - 'a'];
        std::size_t i = 1;
        // Starts after the letter, so in "bb2" the first b is the note and the second a flat: 11 -
        // 1 + 12 * 3 = 46. In the same way c4 is 60 and f#3 is 54.
        for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) key += text[i] == '#' ? 1 : -1;
        const double octave = number(text.substr(i), "note such as c4 (octave after the letter)");
        key += 12 * (static_cast<int>(octave) + 1);
        if (key < 0 || key > 127) error(fmt::format("'{}' is outside MIDI notes 0 to 127", text));
        return key;
    }

    // A token of a note line; repeats collect their tokens until closed.
    void notes(const std::vector<std::string>& words) {
        // Brackets may touch their notes: "[c4:1 d4]x2".
        for (std::string word : words) {
            // Splits off brackets that touch a note. The words "[c4:1" and "d4]x2" become the
            // tokens "[", "c4:1", "d4" and "]x2". A lone bracket falls through to the last call.
            while (word.size() > 1 && word[0] == '[') {
                token("[");
                word.erase(0, 1);
            }
            const auto close = word.find(']');
            if (close != std::string::npos && close > 0) {
                token(word.substr(0, close));
                word.erase(0, close);
            }
            token(word);
        }
    }

    // Handles brackets first, then stores the token if a repeat is open, and plays it only when
    // none is. A mistake in a repeated note is therefore reported at the line that closes the
    // outermost repeat.
    void token(const std::string& word) {
        if (word == "[") {
            repeats_.emplace_back();
            return;
        }
        if (word[0] == ']') {
            if (repeats_.empty()) error("] without [");
            // A bare "]" plays its body twice.
            int times = 2;
            if (word.size() > 1) {
                if (word[1] != 'x') error(fmt::format("'{}': a repeat closes as ]x3", word));
                times = static_cast<int>(number(word.substr(2), "repeat count"));
            }
            if (times < 1) error("a repeat count is at least 1");
            // The body leaves the stack before it is replayed, so its tokens land in the enclosing
            // repeat, or are played if there is none. "[ [ c4 ]x2 d4 ]x3" first collects c4 c4 d4
            // in the outer repeat and then plays nine notes.
            auto body = std::move(repeats_.back());
            repeats_.pop_back();
            for (int i = 0; i < times; ++i)
                for (const std::string& t : body) token(t);
            return;
        }
        if (!repeats_.empty()) {
            repeats_.back().push_back(word);
            return;
        }
        // Bar lines take no time and only check the count. With a meter of 4, beat 8 passes as 2
        // bars and beat 7.5 fails as 1.875. The tolerance absorbs rounding from durations such as
        // 1/3.
        if (word == "|") {
            if (score_.meter > 0) {
                const double bars = position_ / score_.meter;
                if (std::abs(bars - std::round(bars)) > 1e-6)
                    error(fmt::format("bar line at beat {} of track '{}' is not on a bar of {} beats",
                                      position_, score_.tracks.back().name, score_.meter));
            }
            return;
        }
        std::string body = word;
        int velocity = score_.tracks.back().velocity;
        // The velocity is written last, as in "c4+e4:1/2@80", so it has to be cut off before the
        // duration is read. It holds for this token alone.
        if (auto at = body.find('@'); at != std::string::npos) {
            velocity = static_cast<int>(number(body.substr(at + 1), "velocity"));
            if (velocity < 1 || velocity > 127) error("a velocity is from 1 to 127");
            body.resize(at);
        }
        if (auto colon = body.find(':'); colon != std::string::npos) {
            // Kept in a member, so following notes and rests without a duration use the same one.
            duration_ = number(body.substr(colon + 1), "duration in beats such as 1, 1/2 or 0.75");
            if (duration_ <= 0) error("a duration is above 0");
            body.resize(colon);
        }
        if (body.empty()) error(fmt::format("'{}' has no note", word));
        if (body != "r") {
            // Notes joined by "+" form a chord: they share start, length and velocity, and the
            // position moves on once after the last.
            std::size_t from = 0;
            for (;;) {
                const auto plus = body.find('+', from);
                const std::string part =
                    body.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                if (part.empty()) error(fmt::format("'{}' has an empty chord note", word));
                Note n;
                n.start = position_;
                // With the default gate a one-beat note is held for 0.92 beats, while the next
                // still starts a full beat later.
                n.length = duration_ * score_.tracks.back().gate;
                n.channel = channel_;
                n.key = pitch(part);
                n.velocity = velocity;
                score_.notes.push_back(n);
                if (plus == std::string::npos) break;
                from = plus + 1;
            }
        }
        position_ += duration_;
    }

    std::filesystem::path file_;
    Score score_;
    int line_ = 0;
    int melodicChannels_ = 0;
    int channel_ = 0;
    double position_ = 0;
    double duration_ = 1;
    double explicitLength_ = 0;
    int tailLine_ = 0;
    std::vector<std::vector<std::string>> repeats_;
};

// Frees the synthesiser before the settings it was made from, also when an error is thrown halfway
// through the setup. It must not be copied, or both copies would delete the same objects.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

void quietFluidSynth() {
    // The initialiser of a static runs once, even when several threads render at the same time.
    static const bool done = [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        return true;
    }();
    (void)done;
}

}  // namespace

Audio renderScore(const std::filesystem::path& file, const std::filesystem::path& soundFont) {
    const Score score = Parser(file).parse();
    quietFluidSynth();
    Synth s;
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(s.settings, "synth.gain", 0.5);
    fluid_settings_setint(s.settings, "synth.reverb.active", 1);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    fluid_settings_setint(s.settings, "synth.dynamic-sample-loading", 1);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) fail(file, "the synthesiser cannot start");
    // The last argument makes the channels pick their presets anew from this bank, so loading has
    // to come before the program changes below.
    if (fluid_synth_sfload(s.synth, soundFont.c_str(), 1) == FLUID_FAILED)
        fail(soundFont, "cannot load the sound bank");
    fluid_synth_set_reverb_group_roomsize(s.synth, -1, score.roomSize);
    fluid_synth_set_reverb_group_level(s.synth, -1, score.reverbLevel);

    int melodic = 0;
    for (const Track& t : score.tracks) {
        if (t.drums) continue;
        // Repeats the parser's channel numbering; change both together.
        const int channel = melodic < kDrumChannel ? melodic : melodic + 1;
        ++melodic;
        fluid_synth_program_change(s.synth, channel, t.program - 1);
        fluid_synth_cc(s.synth, channel, 7, std::clamp(t.volume, 0, 127));
        // Maps -100, 0 and 100 to 0, 64 and 128, and the clamp brings the last down to 127, the
        // highest controller value.
        fluid_synth_cc(s.synth, channel, 10, std::clamp(64 + t.pan * 64 / 100, 0, 127));
    }
    for (const Track& t : score.tracks) {
        if (!t.drums) continue;
        fluid_synth_cc(s.synth, kDrumChannel, 7, std::clamp(t.volume, 0, 127));
        fluid_synth_cc(s.synth, kDrumChannel, 10, std::clamp(64 + t.pan * 64 / 100, 0, 127));
        // Drum tracks share one channel, so the first one's volume and pan hold for all of them.
        // Velocity and gate stay separate, as they are stored in the notes.
        break;
    }

    const double framesPerBeat = kSampleRate * 60.0 / score.tempo;
    // Rounds from the absolute beat instead of adding up rounded lengths, so errors do not build
    // up over a long tune.
    auto frameOf = [&](double beat) { return static_cast<long>(std::lround(beat * framesPerBeat)); };
    struct Event {
        long frame;
        bool on;
        int channel, key, velocity;
    };
    std::vector<Event> events;
    long lastFrame = 0;
    for (const Note& n : score.notes) {
        events.push_back({frameOf(n.start), true, n.channel, n.key, n.velocity});
        // A release comes at least one frame after its start. On the same frame the sort below
        // would put it first, and the note would never be let go.
        const long off = std::max(frameOf(n.start + n.length), frameOf(n.start) + 1);
        events.push_back({off, false, n.channel, n.key, 0});
        lastFrame = std::max(lastFrame, off);
    }
    // Releases go first at any instant, so that a repeated note sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        return !a.on && b.on;
    });

    const long loopFrames = frameOf(score.length);
    const bool capped = score.tail > 0;
    const long tail = std::lround((capped ? score.tail : kTailSeconds) * kSampleRate);
    // With a tail given, the sound ends that long after the last release, whatever the score's
    // length. Otherwise the ring-out follows the later of the score's end and the last release.
    const long total = capped ? lastFrame + tail : std::max(loopFrames, lastFrame) + tail;
    std::vector<float> left(static_cast<std::size_t>(total)), right(static_cast<std::size_t>(total));
    long at = 0;
    std::size_t next = 0;
    while (at < total) {
        // Sends what is due before rendering on, so the next event is always later than the
        // current frame and each block has at least one frame.
        while (next < events.size() && events[next].frame <= at) {
            const Event& e = events[next++];
            if (e.on)
                fluid_synth_noteon(s.synth, e.channel, e.key, e.velocity);
            else
                fluid_synth_noteoff(s.synth, e.channel, e.key);
        }
        // Blocks stop at the next event, which puts notes on their exact frame. From frame 0 to an
        // event at 10000 they are 4096, 4096 and 1808 long.
        long until = next < events.size() ? std::min(total, events[next].frame) : total;
        until = std::min(until, at + 4096);
        const int count = static_cast<int>(until - at);
        fluid_synth_write_float(s.synth, count, left.data(), static_cast<int>(at), 1, right.data(),
                                static_cast<int>(at), 1);
        at = until;
    }

    long length = total;
    if (score.loop) {
        // What rings on past the loop's end is heard again over its start when it repeats.
        for (long i = loopFrames; i < total; ++i) {
            // The remainder lets a ring-out longer than the loop wrap around several times: with
            // 1000 loop frames, frame 2300 is added to frame 300. Only frames before the loop's
            // end are written, so the frames being read stay unchanged.
            left[static_cast<std::size_t>(i % loopFrames)] += left[static_cast<std::size_t>(i)];
            right[static_cast<std::size_t>(i % loopFrames)] += right[static_cast<std::size_t>(i)];
        }
        length = loopFrames;
    } else {
        if (capped) {
            // The ring-out fades away over the whole tail, smoothly at both ends.
            for (long i = lastFrame; i < total; ++i) {
                const double t = static_cast<double>(i - lastFrame) / static_cast<double>(tail);
                // A raised cosine: the gain is 1 at the last release, 0.5 halfway and close to 0
                // at the end.
                const float g = static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * t));
                left[static_cast<std::size_t>(i)] *= g;
                right[static_cast<std::size_t>(i)] *= g;
            }
        }
        // About -72 dB, measured before the level is applied.
        constexpr float kSilence = 1.0f / 4096;
        // Both sides must be quiet for a frame to go, and at least one frame stays even when
        // nothing sounded.
        while (length > 1 && std::abs(left[static_cast<std::size_t>(length - 1)]) < kSilence &&
               std::abs(right[static_cast<std::size_t>(length - 1)]) < kSilence)
            --length;
    }

    Audio audio;
    audio.channels = 2;
    audio.samples.resize(static_cast<std::size_t>(length) * 2);
    float peak = 0;
    for (long i = 0; i < length; ++i) {
        audio.samples[static_cast<std::size_t>(i) * 2] = left[static_cast<std::size_t>(i)];
        audio.samples[static_cast<std::size_t>(i) * 2 + 1] = right[static_cast<std::size_t>(i)];
        // Taken after folding and trimming, so a loop's added ring-out counts towards the peak.
        peak = std::max({peak, std::abs(left[static_cast<std::size_t>(i)]),
                         std::abs(right[static_cast<std::size_t>(i)])});
    }
    // Every score comes out equally loud at its peak; the game sets the music's volume.
    if (peak > 0) {
        // A level of -6 dB is a factor of about 0.5, so a peak of 0.25 gives a scale of about 2. A
        // silent score skips this, as it would divide by zero.
        const float scale = static_cast<float>(std::pow(10.0, score.level / 20)) / peak;
        for (float& v : audio.samples) v *= scale;
    }
    return audio;
}

}  // namespace bake
