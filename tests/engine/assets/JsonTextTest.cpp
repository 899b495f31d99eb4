/*
 * Feeds texts to JsonText::Parse, which returns a value or, on refusal, an empty optional with the
 * reason in a string. Bad texts are checked for the reason and its position, and valid ones that
 * come close to breaking a rule must pass.
 */
#include "engine/assets/JsonText.h"

#include <gtest/gtest.h>

namespace {

using engine::JsonText;

// What is refused says where, as an editor counts lines and columns.
TEST(JsonTextTest, RefusalsSayWhereInTheText) {
    struct Case {
        std::string text;
        const char* says;
    };
    // One bracket more than the limit of 64, so the refusal points at column 65.
    const std::string deep =
        std::string(JsonText::kMaxDepth, '[') + "[" + std::string(JsonText::kMaxDepth + 1, ']');
    // Columns count characters, not bytes: the é takes two bytes in UTF-8, yet the brace after
    // "tru" is column 10. Text that ends too early is reported one past its end, column 8 for
    // seven characters.
    const Case cases[] = {
        {"{\n  \"cost\": 1,\n  \"title\": \"A\",\n  \"cost\": 2\n}",
         "line 4, column 3: key \"cost\" is given twice in one object (first on line 2)"},
        {R"({"a": {"x": 1, "y": 2, "x": 3}})", "line 1, column 24: key \"x\" is given twice"},
        {"{\n  \"cost\": 1,\n  \"title\" \"A\"\n}", "line 3, column 13: syntax error"},
        {"{\"é\": tru}", "line 1, column 10: syntax error"},
        {"{\"a\": 1", "line 1, column 8: syntax error"},
        {"{\n  \"win_distance\": 1e400\n}", "line 2, column 19: the number 1e400 is too large"},
        {deep, "line 1, column 65: nested deeper than 64 levels"},
        // 200,000 deep would overflow the stack of anything that walks it.
        {std::string(200000, '[') + std::string(200000, ']'), "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        // Cut short because the last case is 400,000 characters long.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string error;
        EXPECT_FALSE(JsonText::Parse(c.text, error).has_value());
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(JsonTextTest, KeysInDifferentObjectsAndInStringsAreNotDuplicates) {
    std::string error;
    const auto parsed = JsonText::Parse(
        "{\n  \"a\": {\"x\": 1},\n  \"b\": {\"x\": [\"a\", \"a\"]},\n  \"c\": \"x\\\", \\\"a\"\n}",
        error);
    ASSERT_TRUE(parsed.has_value()) << error;
    // Only the outer keys are listed, each with its line; the inner "x" is absent.
    EXPECT_EQ(parsed->key_lines, (std::map<std::string, int>{{"a", 2}, {"b", 3}, {"c", 4}}));
    const std::string at_limit =
        std::string(JsonText::kMaxDepth, '[') + std::string(JsonText::kMaxDepth, ']');
    EXPECT_TRUE(JsonText::Parse(at_limit, error).has_value()) << error;
}

} // namespace
