/*
 * Fixes the saved-text format of JsonUtility: how records that list their members in JsonFields
 * are written, read back, copied and refused. The small records below stand for the shapes a save
 * can have, and the tests compare exact text, since a change of key order or number form would
 * change the files. The later tests feed Parse and Read broken, too deep or ill-fitting input,
 * which must end in an exception rather than a wrong value.
 */
#include "engine/core/JsonUtility.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Engine::Field;
using Engine::JsonUtility;

namespace {

// The values are separate bits, so A and B together make 5, a number without a member of its own.
enum class Flags : int { None = 0, A = 1, B = 4 };

struct Unit {
    int backupIndex = 0;
    std::string type;
    // The null state does not survive saving: it is written as an empty string and read back as
    // one.
    std::optional<std::string> folder;
    bool operator==(const Unit&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Field("backupIndex", &Unit::backupIndex), Field("type", &Unit::type),
                          Field("folder", &Unit::folder)};
    }
};

struct Registry {
    std::vector<Unit> registry;
    static constexpr auto JsonFields() { return std::tuple{Field("registry", &Registry::registry)}; }
};

// Holds one field of each kind the format must handle, among them a shared list that may be null
// and a private member.
class Mixed {
public:
    bool on = false;
    std::int64_t big = 0;
    Flags flags = Flags::None;
    float ratio = 0.0f;
    std::shared_ptr<std::vector<int>> list;
    Unit nested;
    int Hidden() const { return hidden; }
    void SetHidden(int value) { hidden = value; }
    // Missing from JsonFields on purpose of the test, which sets it and expects no trace of it in
    // the text.
    int notSaved = 0;

    static constexpr auto JsonFields() {
        return std::tuple{Field("on", &Mixed::on),        Field("big", &Mixed::big),   Field("flags", &Mixed::flags),
                          Field("ratio", &Mixed::ratio),  Field("list", &Mixed::list), Field("nested", &Mixed::nested),
                          Field("hidden", &Mixed::hidden)};
    }

private:
    int hidden = 0;  // NOLINT(readability-identifier-naming): private, yet saved under this key
};

struct Amount {
    // The member shares the struct's name, which C++ permits only while the struct declares no
    // constructor.
    int Amount = 0;
    static constexpr auto JsonFields() { return std::tuple{Field("Amount", &Amount::Amount)}; }
};

struct DateRecord {
    std::int64_t dateOfActivate = 0;
    static constexpr auto JsonFields() { return std::tuple{Field("dateOfActivate", &DateRecord::dateOfActivate)}; }
};

TEST(JsonUtility, WritesCompactTextInDeclarationOrder) {
    EXPECT_EQ(JsonUtility::ToJson(Amount{110}), R"({"Amount":110})");
    EXPECT_EQ(JsonUtility::ToJson(DateRecord{}), R"({"dateOfActivate":0})");
    EXPECT_EQ(JsonUtility::ToJson(Registry{{{1, "GemSaveData", std::nullopt}}}),
              R"({"registry":[{"backupIndex":1,"type":"GemSaveData","folder":""}]})");

    Mixed mixed;
    mixed.on = true;
    // 2^40 is 1099511627776, too large for 32 bits, so a field narrowed on its way out would be
    // noticed.
    mixed.big = 1LL << 40;
    mixed.flags = static_cast<Flags>(5);
    // Widened to double, 0.1f would print as 0.10000000149011612; the expected 0.1 requires the
    // short form of the float.
    mixed.ratio = 0.1f;
    mixed.SetHidden(-3);
    mixed.notSaved = 9;
    // The list was never set, yet it is written as [] and not as null.
    EXPECT_EQ(JsonUtility::ToJson(mixed), R"({"on":true,"big":1099511627776,"flags":5,"ratio":0.1,"list":[],)"
                                          R"("nested":{"backupIndex":0,"type":"","folder":""},"hidden":-3})");
}

TEST(JsonUtility, ReadsBackWithoutNulls) {
    // The text mixes an unknown key with nested content, nulls for a list and two strings, and no
    // "big" at all; none of these may make the read fail.
    const Mixed mixed =
        JsonUtility::FromJson<Mixed>(R"({"unknown":[1,{"x":2}],"on":true,"flags":4,"ratio":2.5,"list":null,)"
                                     R"("nested":{"type":null,"folder":null},"hidden":7})");
    EXPECT_TRUE(mixed.on);
    EXPECT_EQ(mixed.big, 0) << "a missing key keeps the zero value";
    EXPECT_EQ(mixed.flags, Flags::B);
    EXPECT_FLOAT_EQ(mixed.ratio, 2.5f);
    ASSERT_TRUE(mixed.list);
    EXPECT_TRUE(mixed.list->empty());
    EXPECT_EQ(mixed.nested.type, "");
    EXPECT_EQ(mixed.nested.folder, "");
    EXPECT_EQ(mixed.Hidden(), 7);

    EXPECT_TRUE(JsonUtility::Copy(Mixed{}).list) << "a copy never holds a null list";
}

TEST(JsonUtility, KeepsStringsExact) {
    // The folder is set because a null one would come back as an empty string and break the
    // comparison at the end.
    const Unit unit{0, "quote \" back \\ tab \t line \n Ünïcødé ✓", "x"};
    const std::string text = JsonUtility::ToJson(unit);
    EXPECT_NE(text.find("\\\""), std::string::npos);
    EXPECT_NE(text.find("Ünïcødé ✓"), std::string::npos) << "non-ASCII text is written as UTF-8, not escaped";
    EXPECT_EQ(JsonUtility::FromJson<Unit>(text), unit);
}

// A text from disk nested past any record's shape is refused like malformed text, before it can exhaust the stack.
TEST(JsonUtility, RefusesTextNestedTooDeep) {
    // A depth of 3 gives [[[]]].
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonUtility::Parse(nested(JsonUtility::MaxDepth)));
    EXPECT_THROW(JsonUtility::Parse(nested(JsonUtility::MaxDepth + 2)), std::exception);
    EXPECT_THROW(JsonUtility::Parse(nested(1'000'000)), std::exception);
    // Registry has no field "a", but the depth limit covers content under unknown keys as well.
    EXPECT_THROW(JsonUtility::FromJson<Registry>("{\"a\":" + nested(1'000'000) + "}"), std::exception);
    // The object counts as a level: MaxDepth lists inside it make MaxDepth + 1, which is already
    // too deep.
    EXPECT_THROW(JsonUtility::Parse("{\"a\":" + nested(JsonUtility::MaxDepth) + "}"), std::exception);

    // Brackets inside strings are text, an escaped quote included, however many there are.
    const std::string brackets(1'000, '[');
    // The real nesting here is two levels. The escaped quote comes first in the string, so a scan
    // that took it for the closing quote would count the thousand brackets after it.
    const auto parsed = JsonUtility::Parse("[\"\\\"" + brackets + "\", {\"" + brackets + "\": 1}]");
    EXPECT_EQ(parsed[0], "\"" + brackets);
    EXPECT_EQ(parsed[1][brackets], 1);
}

// The engine builds the document itself; it must come out as nlohmann's own parse gives it: key order kept, a key
// met twice in its first place with its last value, every kind of value, and the same errors for broken text.
TEST(JsonUtility, ParsesAsThePlainParseDoes) {
    const std::vector<std::string> texts = {
        R"({"b":1,"a":[true,null,-3,18446744073709551615,2.5,"x",{}],"c":{"z":{},"y":[[]]}})",
        R"({"k":1,"j":2,"k":{"n":[1]},"j":"last"})",
        R"([{"a":1,"a":2},{"a":3}])",
        // Past a few keys the object is indexed; a key met again after that keeps its place too.
        std::string(R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"k10":10,)") +
            R"("k11":11,"k12":12,"k13":13,"k14":14,"k15":15,"k16":16,"k17":17,"k3":"again","k17":"again",)" +
            R"("k18":[{"a":1,"a":2}]})",
        R"("just text")",
        "  7 ",
    };
    for (const std::string& text : texts) {
        const JsonUtility::Json parsed = JsonUtility::Parse(text);
        const JsonUtility::Json plain = JsonUtility::Json::parse(text);
        EXPECT_EQ(parsed, plain) << text;
        // Equality alone is too weak, as 7 and 7.0 compare equal in nlohmann; the dumps also show
        // the form of the numbers.
        EXPECT_EQ(parsed.dump(), plain.dump()) << text;
    }
    // These must throw the library's own parse_error, where the depth test accepts any
    // std::exception.
    for (const char* text : {"", "{", R"({"a":})", R"({"a":1,})", "[1] 2", R"({"a" 1})", "nul"})
        EXPECT_THROW(JsonUtility::Parse(text), JsonUtility::Json::parse_error) << text;
}

// A number that does not fit the field is refused like any damaged value, never converted (undefined for 1e300).
TEST(JsonUtility, RefusesNumbersThatDoNotFitTheirField) {
    int whole = 0;
    // The refusals cover size, fractions and kind: 2147483648 is one past the largest int, and the
    // last entry is a string holding a digit.
    for (const char* refused : {"1e300", "-1e300", "2.5", "2147483648", "18446744073709551615", "\"7\""}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(JsonUtility::Read(JsonUtility::Json::parse(refused), whole), std::exception);
    }
    JsonUtility::Read(JsonUtility::Json::parse("-2147483648"), whole);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(whole, -2147483647 - 1);
    // A fraction of zero is still whole, so 12.0 is accepted where 2.5 is refused.
    JsonUtility::Read(JsonUtility::Json::parse("12.0"), whole);
    EXPECT_EQ(whole, 12);
}

TEST(JsonUtility, RejectsWhatIsNotARecord) {
    // Covers broken text, valid JSON that is no object, and a field of the wrong kind. A null
    // number is refused, unlike the null strings and list that read as empty.
    const char* cases[] = {
        "", "garbage", "[1,2]", "12", "null", R"({"Amount":110)", R"({"Amount":"ten"})", R"({"Amount":null})"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(JsonUtility::FromJson<Amount>(text));
    }
    EXPECT_ANY_THROW(JsonUtility::FromJson<Registry>(R"({"registry":{"a":1}})"));
    // The fault lies inside a list element, and true must not be converted to 1.
    EXPECT_ANY_THROW(JsonUtility::FromJson<Registry>(R"({"registry":[{"backupIndex":true}]})"));
}

}  // namespace
