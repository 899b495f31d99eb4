#include "game/meta/MapLayout.h"
#include "game/data/LocationData.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using game::LocationData;
using game::MapLayout;

struct Catalogue {
    std::vector<std::unique_ptr<LocationData>> owned;
    std::vector<const LocationData*> list;

    Catalogue& Add(const std::string& id, std::vector<float> at = {}) {
        auto l = std::make_unique<LocationData>();
        l->location_id = id;
        l->map_position = std::move(at);
        list.push_back(l.get());
        owned.push_back(std::move(l));
        return *this;
    }
};

// However many locations there are, and wherever some of them say they go,
// the rest find spots that cover nothing: not each other, not the shop or
// the mansion, not those placed by hand.
TEST(MapLayoutTest, AnyNumberOfLocationsFindSpotsThatCoverNothing) {
    for (const size_t count : {1u, 5u, 6u, 7u, 13u}) {
        SCOPED_TRACE(count);
        Catalogue c;
        c.Add("fixed", {0.0f, -22.5f});
        for (size_t i = 1; i < count; ++i) {
            c.Add("l" + std::to_string(i));
        }
        const auto spots = MapLayout::Place(c.list);
        ASSERT_EQ(spots.size(), count);
        EXPECT_EQ(spots[0], engine::Vec3(0.0f, 0.0f, -22.5f));
        // Seven fit the view; past that the check says which go unseen.
        size_t unseen = 0;
        for (const auto& o : MapLayout::Overlaps(c.list)) {
            EXPECT_TRUE(o.first.empty()) << o.first << " and " << o.second << ": " << o.message;
            unseen += o.message.find("beyond what the map shows") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(unseen, count > 7 ? count - 7 : 0);
        for (const auto& s : spots) {
            EXPECT_FALSE(MapLayout::Overlapping(s, MapLayout::kShopSpot));
            EXPECT_FALSE(MapLayout::Overlapping(s, MapLayout::kMansionSpot));
        }
    }
}

TEST(MapLayoutTest, PlacesSetTooCloseByHandAreNamedInTheOverlap) {
    Catalogue c;
    c.Add("north", {0.0f, -22.5f}).Add("beside", {-6.5f, -22.5f}).Add("shopfront", {4.3f, 0.0f});
    const auto overlaps = MapLayout::Overlaps(c.list);
    ASSERT_EQ(overlaps.size(), 2u);
    EXPECT_EQ(overlaps[0].first, "Shop");
    EXPECT_EQ(overlaps[0].second, "shopfront");
    EXPECT_EQ(overlaps[1].first, "north");
    EXPECT_EQ(overlaps[1].second, "beside");
    EXPECT_NE(overlaps[1].message.find("places need 8 units"), std::string::npos);
}

} // namespace
