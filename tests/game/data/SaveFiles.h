#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The save files the tests read: the fixtures, written by the format's
// reference serializer, and more files from that serializer kept beside the
// tests (several slots, non-ASCII text, extreme values, null strings...).
namespace savefiles {

inline std::filesystem::path FixtureDir() {
    return std::filesystem::path(GETAWAY_FIXTURES_DIR) / "save";
}
inline std::filesystem::path PeerDir() {
    return std::filesystem::path(GETAWAY_TESTS_DIR) / "game/data/peer";
}

// Every .gd with its .json dump, fixtures first.
inline std::vector<std::filesystem::path> All() {
    std::vector<std::filesystem::path> out;
    for (const auto& dir : {FixtureDir(), PeerDir()}) {
        std::vector<std::filesystem::path> here;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            if (e.path().extension() == ".gd") {
                here.push_back(e.path());
            }
        }
        std::sort(here.begin(), here.end());
        out.insert(out.end(), here.begin(), here.end());
    }
    return out;
}

inline std::vector<uint8_t> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string s{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

} // namespace savefiles
