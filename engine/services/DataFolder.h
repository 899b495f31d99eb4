#pragma once

#include <filesystem>

namespace engine {

// The application's private, persistent folder: saves, analytics, reminders.
class DataFolder {
public:
    virtual ~DataFolder() = default;
    virtual std::filesystem::path Path() const = 0;
};

// A folder chosen by the front end (the platform's preference path, or
// --data-dir); created on first use.
class FixedDataFolder final : public DataFolder {
public:
    explicit FixedDataFolder(std::filesystem::path path);
    std::filesystem::path Path() const override { return path_; }

private:
    std::filesystem::path path_;
};

// Test double: a fresh folder under the system's temporary directory, removed
// with everything in it when the object goes.
class TempDataFolder final : public DataFolder {
public:
    TempDataFolder();
    ~TempDataFolder() override;
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    std::filesystem::path Path() const override { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace engine
