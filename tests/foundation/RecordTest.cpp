/*
 * Binds JSON to records and turns records back into plain data. A class lists its members in
 * describe(), and construction or fromObject() then converts each value by the type of its member,
 * going down into nested records and lists. Whole gathers the different kinds of member, so that
 * bound() can set up a case from one piece of JSON. Shape and Circle show how a factory picks the
 * class to build. The last tests go the other way, through copyObject() and toJson(), whose
 * results have to agree.
 */
#include "foundation/records/Record.h"

#include "engine/core/Callback.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skyrowan {
namespace {

class Part : public Record<Part> {
public:
    static void describe(Members<Part>& members) {
        members.field("name", &Part::name);
        // The alias is a second key for the same field. When a source holds both, "m" wins.
        members.field("m", &Part::moves).alias("moves");
        members.field("size", &Part::size);
    }

    std::string name;
    int moves = 5;
    double size = 1;
};

class Shape : public Record<Shape> {
public:
    static Ref<Shape> factoryMethod(const RecordSource& source);
    static void describe(Members<Shape>& members) { members.field("type", &Shape::type); }

    std::string type;
};

class Circle : public Record<Circle, Shape> {
public:
    // Lists only what Circle adds; type is bound through Shape, and a checked binding asks for
    // both.
    static void describe(Members<Circle>& members) { members.field("radius", &Circle::radius); }

    int radius = 0;
};

// Defined after Circle because bind<Circle>() needs the complete class.
Ref<Shape> Shape::factoryMethod(const RecordSource& source) {
    if (source.value["type"] == "circle") {
        return source.bind<Circle>();
    }
    return source.bind<Shape>();
}

class Whole : public Record<Whole> {
public:
    static void describe(Members<Whole>& members) {
        members.field("count", &Whole::count);
        members.field("mask", &Whole::mask);
        members.field("on", &Whole::on);
        members.field("ratio", &Whole::ratio);
        members.field("text", &Whole::text);
        members.field("raw", &Whole::raw);
        // Untyped members are bound as they come unless told otherwise. asList(), asMap() and
        // asListOfMaps() force a container of that shape, so null turns into an empty one.
        members.field("list", &Whole::list).asList();
        members.field("map", &Whole::map).alias("table").asMap();
        members.field("maps", &Whole::maps).asListOfMaps();
        members.field("part", &Whole::part);
        members.field("parts", &Whole::parts);
        members.field("byLevel", &Whole::byLevel);
        members.field("grid", &Whole::grid);
        members.field("shapes", &Whole::shapes);
        members.field("circle", &Whole::circle);
        members.field("point", &Whole::point);
        members.field("box", &Whole::box);
        members.field("matrix", &Whole::matrix);
        // Members without a plain field behind them: twice goes through count in both directions,
        // label can be set but not read back, and half can be read while binding it throws.
        members.accessor("twice", &Whole::twice, &Whole::setTwice);
        members.setter("label", &Whole::setLabel);
        members.readOnly("half", &Whole::half);
    }

    int twice() const { return count * 2; }
    void setTwice(int value) { count = value / 2; }
    void setLabel(std::string_view value) { label = value; }
    double half() const { return count / 2.0; }

    int count = 0;
    unsigned mask = 0;
    bool on = false;
    double ratio = 0;
    std::optional<std::string> text = "default";
    std::string label;
    Value raw;
    Value list;
    Value map;
    std::vector<Value> maps;
    Ref<Part> part;
    std::vector<Ref<Part>> parts;
    std::map<int, Ref<Part>> byLevel;
    std::optional<std::vector<std::vector<int>>> grid;
    std::vector<Ref<Shape>> shapes;
    Ref<Circle> circle;
    std::optional<Point> point;
    std::optional<Rectangle> box;
    Matrix matrix;
};

Ref<Whole> bound(std::string_view json) {
    return make<Whole>(Json::parse(json));
}

// A fraction is cut off, -1 wraps around to the highest unsigned number, and a text that is no
// number becomes NaN. The text "false" is true because it is not empty.
TEST(Record, ConvertsPlainValuesByTheMembersType) {
    const auto whole = bound(R"({"count": "7.9", "mask": -1, "on": "false", "ratio": "x", "text": 12, "label": "a"})");
    EXPECT_EQ(whole->count, 7);
    EXPECT_EQ(whole->mask, 0xFFFFFFFFu);
    EXPECT_TRUE(whole->on);
    EXPECT_TRUE(std::isnan(whole->ratio));
    EXPECT_EQ(whole->text, "12");
    EXPECT_EQ(whole->label, "a");
}

// The first binding fills some members, and text has a default, so null has to clear them
// actively. The optional grid ends up holding an empty list rather than nothing, while point and
// text hold nothing at all.
TEST(Record, NullEmptiesEachKindInItsOwnWay) {
    const auto whole = bound(R"({"part": {}, "parts": [{}], "point": "1,2", "count": 3})");
    whole->fromObject(Json::parse(R"({"part": null, "parts": null, "grid": null, "list": null, "map": null,
                                      "point": null, "text": null, "count": null})"));
    EXPECT_FALSE(whole->part);
    EXPECT_TRUE(whole->parts.empty());
    EXPECT_TRUE(whole->grid && whole->grid->empty());
    EXPECT_TRUE(whole->list.deepEquals(Value::list()));
    EXPECT_TRUE(whole->map.deepEquals(Value::map()));
    EXPECT_FALSE(whole->point);
    EXPECT_FALSE(whole->text);
    EXPECT_EQ(whole->count, 0);
}

// On containers == asks whether both are the same object, and deepEquals() compares the contents.
// So raw is the very list of the source, while list is a new list around the same elements. A list
// bound to a map takes its indices as keys, hence "0", and the null in maps becomes an empty map.
TEST(Record, SharesUntypedValuesAndCopiesContainersShallowly) {
    const Value data = Json::parse(R"({"raw": [1], "list": [{}], "table": ["a"], "maps": [null, {"k": 1}]})");
    const auto whole = make<Whole>(data);
    EXPECT_TRUE(whole->raw == data["raw"]);
    EXPECT_FALSE(whole->list == data["list"]);
    EXPECT_TRUE(whole->list[0] == data["list"][0]);
    EXPECT_EQ(Json::write(whole->map), R"({"0":"a"})");
    EXPECT_EQ(Json::write(whole->maps), R"([{},{"k":1}])");
}

// A nested record without a name takes the key it was found under, or its index in a list.
TEST(Record, MergesNestedRecordsButRebuildsLists) {
    const auto whole = bound(R"({"part": {"m": 9}, "parts": [{"m": 9}, {"name": "own"}, {}]})");
    EXPECT_EQ(whole->part->name, "part");
    EXPECT_EQ(whole->parts[1]->name, "own");
    EXPECT_EQ(whole->parts[2]->name, "2");

    // The existing part is updated in place and keeps its 9 moves. The parts are built anew, so
    // "left" starts with the default 5 even though the first part had 9. A map is accepted for a
    // list, and the text key "12" becomes the number 12.
    whole->fromObject(Json::parse(R"({"part": {"size": 2}, "parts": {"left": {}}, "byLevel": {"12": {"m": 1}}})"));
    EXPECT_EQ(whole->part->moves, 9);
    EXPECT_EQ(whole->part->size, 2);
    ASSERT_EQ(whole->parts.size(), 1u);
    EXPECT_EQ(whole->parts[0]->name, "left");
    EXPECT_EQ(whole->parts[0]->moves, 5);
    EXPECT_EQ(whole->byLevel.at(12)->moves, 1);
}

// If the accessor won, count would be 8 / 2 = 4 in the third case instead of 1.
TEST(Record, FieldsWinOverAccessors) {
    EXPECT_EQ(make<Part>(Json::parse(R"({"m": 1, "moves": 2})"))->moves, 1);
    EXPECT_EQ(make<Part>(Json::parse(R"({"moves": 2})"))->moves, 2);
    EXPECT_EQ(bound(R"({"count": 1, "twice": 8})")->count, 1);
    EXPECT_EQ(bound(R"({"twice": 8})")->count, 4);
}

// The error does not undo what was bound before it. The setter for twice has already made count 3,
// so half reads 1.5, but "on" comes after the refused key and is not reached.
TEST(Record, RefusesTheKeyOfAReadOnlyMember) {
    const auto whole = make<Whole>();
    EXPECT_THROW(whole->fromObject(Json::parse(R"({"twice": 6, "half": 1, "on": true})")), Error);
    EXPECT_EQ(whole->getMember("half").toNumber(), 1.5);
    EXPECT_FALSE(whole->on);
}

// The second argument asks for a check that the source has a value for the described members. An
// empty type passes, since only the key has to be there. Without the check a binding counts as
// valid, and a key named "isValid" has no say in it.
TEST(Record, ValidityFollowsTheLastBinding) {
    const auto circle = make<Circle>();
    EXPECT_FALSE(circle->isValid());
    circle->fromObject(Json::parse(R"({"type": "", "radius": 1})"), true);
    EXPECT_TRUE(circle->isValid());
    circle->fromObject(Json::parse(R"({"radius": 1})"), true);
    EXPECT_FALSE(circle->isValid());
    circle->fromObject(Json::parse(R"({"isValid": false})"));
    EXPECT_TRUE(circle->isValid());
    circle->fromObject(nullptr, true);
    EXPECT_FALSE(circle->isValid());
    // An empty map binds nothing, and only a check finds members missing.
    circle->radius = 2;
    circle->fromObject(Value::map(), true);
    EXPECT_FALSE(circle->isValid());
    circle->fromObject(Value::map());
    EXPECT_TRUE(circle->isValid());
    EXPECT_EQ(circle->radius, 2);
}

TEST(Record, FactoriesChooseTheClassAndAreNotInherited) {
    const auto json = R"({"shapes": [{"type": "circle", "radius": 3}, {}], "circle": {"radius": 4}})";
    const auto whole = bound(json);
    ASSERT_TRUE(is<Circle>(whole->shapes[0]));
    EXPECT_EQ(as<Circle>(whole->shapes[0])->radius, 3);
    EXPECT_FALSE(is<Circle>(whole->shapes[1]));
    // The source has no type here, so Shape's factory would have built a plain Shape. Circle does
    // not use it and is built directly.
    EXPECT_EQ(whole->circle->radius, 4);

    // The replacement applies to the class as a whole, not to one record, so the call without an
    // argument has to restore Shape's own factory before other tests bind shapes.
    SerializableObject::setFactoryMethod<Shape>([](const RecordSource&) { return Ref<Shape>(); });
    EXPECT_FALSE(bound(json)->shapes[0]);
    SerializableObject::setFactoryMethod<Shape>();
    EXPECT_TRUE(SerializableObject::parseVector<Ref<Shape>>(Json::parse(json)["shapes"])[0]);
}

TEST(Record, ReadsGeometry) {
    // A run of separators counts as one, and brackets and the "e" of "1e3" are separators too. A
    // leading one leaves an empty first number, which is 0: "(1,2)" reads as 0, 1, 2. Numbers not
    // given are 0, and left 1 with right 4 makes a width of 3. Too many numbers, or a bare number
    // instead of text, leave the box unset.
    const std::pair<const char*, std::optional<Rectangle>> cases[] = {
        {R"("10, 20, 300, 40")", Rectangle{10, 20, 300, 40}},
        {R"("-5.5,3")", Rectangle{-5.5, 3, 0, 0}},
        {R"json("(1,2)")json", Rectangle{0, 1, 2, 0}},
        {R"("1e3")", Rectangle{1, 3, 0, 0}},
        {R"("1,2,")", Rectangle{1, 2, 0, 0}},
        {R"(" ;7 ,, 8")", Rectangle{0, 7, 8, 0}},
        {R"("")", Rectangle{0, 0, 0, 0}},
        {R"({"x": 1, "y": "2", "width": "5"})", Rectangle{1, 0, 5, 0}},
        {R"({"left": 1, "right": 4})", Rectangle{1, 0, 3, 0}},
        {R"("1,2,3,4,5,6,7")", std::nullopt},
        {"3", std::nullopt},
    };
    for (const auto& [json, expected] : cases) {
        // The doubled braces are literal ones for fmt; the single pair takes the value.
        EXPECT_EQ(bound(fmt::format(R"({{"box": {}}})", json))->box, expected) << json;
    }
    // Numbers not given keep the identity matrix here, hence the 1 in fourth place. An "s" is no
    // separator, so "10s" is NaN, and a point with three numbers throws where an overlong box is
    // merely left unset.
    EXPECT_EQ(bound(R"({"matrix": "2,3"})")->matrix, (Matrix{2, 3, 0, 1, 0, 0}));
    EXPECT_TRUE(std::isnan(bound(R"({"point": "10s,20"})")->point->x));
    EXPECT_EQ(make<Whole>(Value::map({{"point", Value::box(Point{1, 2})}}))->point, (Point{1, 2}));
    EXPECT_THROW(bound(R"({"point": "1,2,3"})"), Error);
}

// Even untyped values, which binding shares with its JSON, are copied in depth here. The label
// stays empty because a member with only a setter cannot be read from the source.
TEST(Record, ACopySharesNothingWithItsSource) {
    const auto source = bound(R"({"count": 3, "raw": {"a": [1]}, "part": {"m": 2}, "grid": [[1, "2"]], "box": "1,2,3,4",
                                  "shapes": [{"type": "circle", "radius": 3}], "label": "written only"})");
    const auto copy = make<Whole>(source);
    EXPECT_EQ(copy->count, 3);
    EXPECT_EQ(copy->box, source->box);
    EXPECT_EQ(copy->grid, (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(copy->part->moves, 2);
    EXPECT_NE(copy->part.get(), source->part.get());
    EXPECT_TRUE(copy->raw.deepEquals(source->raw));
    EXPECT_FALSE(copy->raw["a"] == source->raw["a"]);
    EXPECT_TRUE(is<Circle>(copy->shapes[0]));
    EXPECT_EQ(copy->label, "");
    // The alias is written as well as the key, so the moves appear twice.
    EXPECT_EQ(Json::write(SerializableObject::copyObject(source->part)), R"({"moves":2,"name":"part","m":2,"size":1})");
}

// toJson() writes straight from the objects and must match the text of a written copy character
// for character. The cases put records at the top, inside lists and inside maps, since the writer
// has to recognise them at each depth.
TEST(Record, WritesTheJsonOfItsCopyWithoutCopying) {
    const auto whole = bound(R"({"count": 3, "ratio": 0.1, "text": "a \"quoted\" é", "raw": {"a": [1, {"b": null}]},
                                 "table": {"k": 1}, "maps": [{"x": 1}], "part": {"m": 2}, "parts": [{"name": "p"}, {}],
                                 "byLevel": {"4": {"size": 2.5}}, "grid": [[1, 2]], "point": "1,2", "box": "1,2,3,4",
                                 "shapes": [{"type": "circle", "radius": 3}, {"type": "square"}], "circle": {"radius": 1}})");
    // What a copy keeps that JSON cannot hold: another kind of object, a callback, a number that is not finite.
    whole->raw.set("boxed", Value::box(Point{1, 2}));
    whole->raw.set("called", Value(callback([] {})));
    whole->raw.set("nan", std::nan(""));
    whole->list = Value::list({whole->part, Value(), Value::box(3), -0.0, 1e300});
    const Value cases[] = {
        Value(whole),
        Value::list({whole->part, Value::map({{"circle", whole->circle}}), 7}),
        Value::map({{"whole", whole}, {"none", Value()}, {"text", "x"}}),
        Value(make<Whole>()),
        Value(12.5),
        Value::box(Point{3, 4}),
    };
    for (const Value& value : cases) {
        EXPECT_EQ(SerializableObject::toJson(value), Json::write(SerializableObject::copyObject(value)))
            << Json::write(SerializableObject::copyObject(value));
    }
}

} // namespace
} // namespace skyrowan
