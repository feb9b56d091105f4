#pragma once
// The build's version numbers; they match Const::VERSION.

struct Version {
    static constexpr int Major = 1;
    static constexpr int Minor = 14009;
    static constexpr int Build = 1513;
    static constexpr int Revision = 250;
};
