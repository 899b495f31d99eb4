#pragma once

#include <string>

namespace game {

// The designer's reference of every authored field of every design asset
// class, printed from the classes' field tables, so it cannot drift from what
// the loader reads.
class AssetDocs {
public:
    static std::string Markdown();
};

} // namespace game
