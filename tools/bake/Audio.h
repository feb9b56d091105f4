#pragma once
// Sounds and music: synthesised sound recipes, scores played on a General MIDI sound bank, and
// the Ogg Vorbis files both become.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved
    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
};

std::string encodeOgg(const Audio& audio, const std::filesystem::path& nameForErrors);
// Reads any file libsndfile knows, as floats.
Audio readAudio(const std::filesystem::path& file);

// A recipe: one sox effect chain per layer, mixed, then an optional chain over the mix.
// `sox` is the program to run; scratch files go under `scratch`.
Audio renderRecipe(const std::filesystem::path& recipe, const std::filesystem::path& scratch,
                   const std::string& sox = "sox");

// A score, played with the given sound bank.
Audio renderScore(const std::filesystem::path& score, const std::filesystem::path& soundFont);

}  // namespace bake
