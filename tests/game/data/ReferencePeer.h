#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

// The format's reference serializer (peer/Peer.cs beside this
// file), built
// with mono, to hold our files against a real implementation.
class ReferencePeer {
public:
    // The peer, or null with `why` saying what is missing.
    static ReferencePeer* Get(std::string* why) {
        static std::string reason;
        // The static initializer runs once per process, so a failed build is not retried: later
        // calls get null and the same stored reason.
        static ReferencePeer* peer = Build(&reason);
        if (!peer && why) {
            *why = reason;
        }
        return peer;
    }

    // What the peer reads from `bytes`, in the dump form; nothing (and its
    // complaint in `error`) when it refuses them.
    std::optional<std::string> Read(const std::vector<uint8_t>& bytes, std::string* error) {
        // The name is fixed, so each call overwrites the last input and two calls must not
        // overlap.
        const auto in = dir_ / "in.gd";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before mono opens it.
        std::ofstream(in, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::string out;
        const int status =
            Run("mono " + (dir_ / "GameLib.exe").string() + " read " + in.string(), &out);
        // Line ends are stripped so that the text can be compared with a dump that has none.
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) {
            out.pop_back();
        }
        if (status != 0) {
            if (error) {
                *error = out;
            }
            return std::nullopt;
        }
        return out;
    }

    // How long the serializer takes to read the file it writes for
    // `scenario`, in microseconds of processor time a read (all its threads),
    // over `reads` reads after a warm-up; nothing (and why) when it cannot say.
    std::optional<double> ReadMicroseconds(const std::string& scenario, int reads,
                                           std::string* error) {
        std::string out;
        const int status = Run("mono " + (dir_ / "GameLib.exe").string() + " bench " + scenario +
                                   " " + std::to_string(reads),
                               &out);
        const size_t at = out.find("read_cpu_us ");
        if (status != 0 || at == std::string::npos) {
            if (error) {
                *error = "the reference serializer's bench failed: " + out;
            }
            return std::nullopt;
        }
        return std::strtod(out.c_str() + at + 12, nullptr);
    }

private:
    explicit ReferencePeer(std::filesystem::path dir) : dir_(std::move(dir)) {}

    static int Run(const std::string& command, std::string* out) {
        // Standard error is merged into the pipe, so a complaint reaches `out` along with normal
        // output.
        FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
        if (!pipe) {
            return -1;
        }
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) {
            out->append(buf, n);
        }
        return ::pclose(pipe);
    }

    static ReferencePeer* Build(std::string* why) {
        std::string ignored;
        if (Run("command -v mcs && command -v mono", &ignored) != 0) {
            *why = "mono is not installed (Debian: mono-mcs and mono-runtime, which "
                   "scripts/install-deps installs); the reference serializer cannot be run";
            return nullptr;
        }
        const auto source = std::filesystem::path(GETAWAY_TESTS_DIR) / "game/data/peer/Peer.cs";
        if (!std::filesystem::exists(source)) {
            *why = "the reference serializer's source is not at " + source.string();
            return nullptr;
        }
        // The process id keeps test processes running side by side out of each other's
        // directories.
        const auto dir =
            std::filesystem::temp_directory_path() / ("getaway-peer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string out;
        if (Run("mcs -out:" + (dir / "GameLib.exe").string() + " " + source.string(), &out) != 0) {
            *why = "mcs could not build the reference serializer: " + out;
            return nullptr;
        }
        // Reached only after a successful build. The static object lives until the program exits,
        // so callers never free the pointer.
        static ReferencePeer peer(dir);
        return &peer;
    }

    std::filesystem::path dir_;
};
