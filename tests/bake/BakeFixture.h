#pragma once
// A scratch content folder and application folder for one test, removed afterwards.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Baker.h"

class BakeFixture {
public:
    BakeFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bake-test-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        content = root_ / "content";
        out = root_ / "app";
        std::filesystem::create_directories(content / "manifest");
    }
    ~BakeFixture() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    void write(const std::string& relative, const std::string& text) const {
        const auto path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    bake::BakeReport bake(bool force = false) const {
        bake::BakeOptions options;
        options.content = content;
        options.out = out;
        options.threads = 4;
        options.force = force;
        return bake::runBake(options);
    }

    std::filesystem::path content, out;

private:
    std::filesystem::path root_;
};

// A drawing with three coloured elements: a 40x20 red bar, a 10x10 blue square inside a 30x30
// frame, and a group of animation frames whose squares move to the right.
inline const char* kShapesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect id="bar" x="10" y="10" width="40" height="20" fill="#ff0000"/>
  <rect id="frame" x="100" y="10" width="30" height="30" fill="none"/>
  <rect id="square" x="110" y="20" width="10" height="10" fill="#0000ff"/>
  <rect id="spark-0" x="10" y="60" width="10" height="10" fill="#00ff00"/>
  <rect id="spark-1" x="20" y="60" width="10" height="10" fill="#00ff00"/>
  <rect id="spark-2" x="30" y="60" width="10" height="10" fill="#00ff00"/>
</svg>)";
