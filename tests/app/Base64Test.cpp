/*
 * Round-trips byte strings through Base64 and checks that malformed text decodes to a false
 * result.
 */
#include "Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Base64, CarriesAnyBytesAndRefusesWhatIsNotBase64) {
    // The explicit 12 keeps the embedded NUL and takes in the literal's terminator.
    for (const std::string& bytes : {std::string(), std::string("A"), std::string("AB"),
                                     std::string("ABC"), std::string("\0\xff\x10 binary\n", 12)}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    }
    EXPECT_EQ(Base64::Encode("ABCD"), "QUJDRA==");
    for (const char* bad : {"QUJ", "QU=D", "Q===", "QUJ*", "=QUJ"}) {
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
    }
}

} // namespace
