/*
 * Checks the JSON text layer, then the mapping between text and records, and last the ordered
 * containers. Records list their members once in Describe, which serves reading and writing alike.
 * Stall gathers the supported kinds of member in one record, and JsonRules decides how the result
 * is spelled.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/json/JsonMapping.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Values run -1, 0, 5, 6. The 16-bit base matters below: 77 has no name but fits and is kept as a
// number, while 40000 does not fit and is an error.
NAMED_ENUM(Fruit, std::int16_t, Rotten = -1, None, GreenApple = 5, Pear);

struct Spot {
    static constexpr bool OmittedWhenZero = true;
    static constexpr std::string_view JsonTypeName = "Spot";
    int X = 0;

    void Describe(JsonFields& fields) { fields("x", X); }
};

struct Crate {
    static constexpr std::string_view JsonTypeName = "Crate";
    Fruit Kind{};

    // A list drops a crate whose identity is left at zero, which is how the {} in the loose
    // reading test disappears.
    void Describe(JsonFields& fields) { fields.Identity("kind", Kind); }
};

struct Stall {
    int Count = 0;
    float Weight = 0;
    std::string Name;
    std::optional<int> Shelf;
    Spot Place;
    Guid Id;
    std::vector<Crate> Crates;
    OrderedMap<Fruit, std::int64_t> Sold;
    OrderedSet<int> Days;

    void Describe(JsonFields& fields) {
        fields("count", Count);
        fields("weight", Weight);
        fields("name", Name);
        fields("shelf", Shelf);
        fields("place", Place);
        fields("id", Id);
        fields("crates", Crates);
        fields("sold", Sold);
        fields("days", Days);
    }
};

struct Parcel {
    std::variant<Spot, Crate> Inside;

    // The alternative is named by a "$type" member that stands beside "inside", not within it, and
    // is matched with JsonTypeName.
    void Describe(JsonFields& fields) { fields.OneOf("inside", Inside); }
};

const JsonRules Terse{.OmitZeros = true, .LowerEnumInitials = true};

TEST(JsonTest, WritesWhatItRead) {
    // Member order is kept, 2.0 stays a fraction, and 9007199254740993 is 2^53 + 1, which a double
    // cannot hold.
    const char* text = R"({"b":[1,-2.5,1e+30,true,null,{}],"a":"é\n\"","big":9007199254740993,"whole":2.0})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    // The loose parser takes comments and repeated members. The later value wins but stays in the
    // first one's place.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":[], /* again */ "a":[2]})").Dump(1), "{\n \"a\": [\n  2\n ],\n \"b\": []\n}");
}

TEST(JsonTest, AlwaysWritesTextThatCanBeReadBack) {
    const Json values =
        Json::Array{0.1f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(), "a\xff"};
    // JSON has no NaN or infinity, so these become zero and the largest float of that sign. A
    // float is written by its own shortest digits, and a byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(values.Dump(), "[0.1,0.0,-3.4028235e+38,\"a\uFFFD\"]");
}

TEST(JsonTest, StrictParseRefusesAllButOnePlainObject) {
    const std::pair<std::string, const char*> cases[] = {
        {"{} x", "Unexpected content after the JSON object."},
        {"{}// note", "Unexpected content after the JSON object."},
        {R"({"a":{"b":1,"b":2}})", "'b' is repeated"},
        {"[]", "Expected an object"},
        {"5", "Expected an object"},
        {R"({"a":)", "line 1"},
        {"", "line 1"},
        {std::string(100'000, '['), "nested more than"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Json::ParseStrictObject(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    EXPECT_EQ(Json::ParseStrictObject("\n{\"a\":1}\r\n ")["a"], 1);
}

TEST(JsonMappingTest, RulesDecideWhetherZerosAreWritten) {
    // Empty containers are written even when zeros are left out. An unset optional is missing
    // under both rules, though one set to 0 is written.
    EXPECT_EQ(ToJsonText(Stall(), Terse), R"({"crates":[],"sold":{},"days":[]})");
    EXPECT_EQ(ToJsonText(Stall()), R"({"count":0,"weight":0.0,"name":"","place":{"x":0},)"
                                   R"("id":"00000000-0000-0000-0000-000000000000","crates":[],"sold":{},"days":[]})");
}

TEST(JsonMappingTest, ReadsLooselyAndWritesOneSpelling) {
    // Names match in any case and the last one wins, so count is 3. The number 12 becomes text,
    // null leaves the default, and a repeated day keeps its first place. Enum values get a small
    // initial under these rules, but enum keys do not.
    const Stall stall = FromJsonText<Stall>(R"({"COUNT":1,"count":3.0,"Weight":2,"name":12,"shelf":0,"place":null,
        "id":"226A9B84-4A3B-489A-ABDB-CE7349CCC640","unknown":[],
        "crates":[{"kind":"GREENAPPLE"},null,{},{"kind":-1},{"kind":77}],
        "sold":{"pear":0,"GreenApple":5000000000,"77":1},"days":[3,1,3]})");
    EXPECT_EQ(ToJsonText(stall, Terse),
              R"({"count":3,"weight":2.0,"name":"12","shelf":0,"id":"226a9b84-4a3b-489a-abdb-ce7349ccc640",)"
              R"("crates":[{"kind":"greenApple"},{"kind":"rotten"},{"kind":77}],)"
              R"("sold":{"Pear":0,"GreenApple":5000000000,"77":1},"days":[3,1]})");
}

TEST(JsonMappingTest, ErrorsNameTheMember) {
    // The loose rules have limits: text is not taken for a number, 1.5 is not cut to a whole one,
    // and 3000000000 exceeds an int. Indexes count the list as written, so a null before the
    // faulty crate still makes it crates[1].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count":"3"})", "count"},
        {R"({"count":1.5})", "count"},
        {R"({"count":3000000000})", "count"},
        {R"({"id":"226a9b84+4a3b-489a-abdb-ce7349ccc640"})", "id"},
        {R"({"crates":[null,{"kind":"Plum"}]})", "crates[1].kind"},
        {R"({"crates":[{"kind":40000}]})", "crates[0].kind"},
        {R"({"sold":{"Plum":1}})", "sold.Plum"},
        {"[]", ""},
    };
    for (const auto& [text, path] : cases) {
        std::vector<std::string> reported;
        const JsonRules rules{.OnReadError = [&](const JsonError& error) { reported.push_back(error.Path()); }};
        EXPECT_THROW(FromJsonText<Stall>(text, rules), JsonError) << text;
        // The handler hears of the error exactly once before it is thrown.
        EXPECT_THAT(reported, testing::ElementsAre(path));
    }
}

TEST(JsonMappingTest, TheTypeTagPicksTheRecord) {
    const char* text = R"({"$type":"Crate","inside":{"kind":"pear"}})";
    EXPECT_EQ(ToJsonText(FromJsonText<Parcel>(text), Terse), text);
    EXPECT_THROW(FromJsonText<Parcel>(R"({"$type":"Barrel","inside":{}})"), JsonError);
    EXPECT_THROW(FromJsonText<Parcel>(R"({"$type":"Crate"})"), JsonError);
}

TEST(OrderedMapTest, ValuesStayInPlaceAndCopiesAreIndependent) {
    OrderedMap<int, int> map = {{9, 90}, {1, 10}};
    // The pointer must survive a hundred insertions, so growth may not move the values.
    const int* first = map.Find(9);
    for (int key = 100; key < 200; ++key)
        map[key] = key;
    OrderedMap<int, int> copy = map;
    copy[9] = 0;
    copy.Remove(1);

    EXPECT_EQ(&map.begin()->second, first);
    EXPECT_EQ(map.At(9), 90);
    // Iteration follows insertion and not the keys: with 1 removed, 100 comes right after 9.
    EXPECT_EQ(std::next(copy.begin())->first, 100);
    EXPECT_EQ(fmt::format("{} {}", Fruit::Pear, Fruit{77}), "Pear 77");
}

} // namespace
