#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game's diagnostic lines go. The desktop writes them to stderr;
// tests capture them to assert on what was reported.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void Write(std::string_view line) = 0;
};

class NullLog final : public DebugLog {
public:
    void Write(std::string_view) override {}
};

class StdErrLog final : public DebugLog {
public:
    void Write(std::string_view line) override;
};

class CapturedLog final : public DebugLog {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

} // namespace engine
