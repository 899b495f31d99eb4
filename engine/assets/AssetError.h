#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A malformed asset: names the file and the field so a designer can fix it
// without reading code.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, std::string field, const std::string& problem);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

} // namespace engine
