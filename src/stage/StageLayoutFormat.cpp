/*
 * Converts stage layouts between JSON and StageDesignData. Reading descends from the stage to its
 * gimmicks, enemies, cells and parts, with a nested field reader at each level that knows its path
 * and adds to one shared error list. A problem does not stop the reading: a bad value is replaced,
 * a record of unknown type is dropped, and the count limits are applied once the lists are
 * complete. Writing goes the other way with the same member names, so a new field has to be added
 * to the reader, its list of known names and the writer together.
 */
#include "stage/StageLayoutFormat.h"

#include <fmt/format.h>

#include <cmath>

#include "content/JsonFile.h"
#include "platform/storage/BoundedJson.h"
#include "stage/SetupDataCheck.h"

namespace Quorvel {
namespace {

// Returns a plain value, not an optional: a picture with a missing Sprite is reported but stays in
// the list.
TutorialBGBundle ReadTutorialBack(const JsonFieldReader& r) {
    TutorialBGBundle b;
    r.RejectUnknown({"Sprite", "Color", "Position", "Euler", "Scale"});
    b.Sprite = r.String("Sprite", {}, FieldNeed::Required);
    b.Color = r.Color("Color", b.Color);
    b.Position = r.Vec3("Position", b.Position);
    b.Euler = r.Vec3("Euler", b.Euler);
    b.Scale = r.Vec3("Scale", b.Scale);
    return b;
}

std::optional<GimmickSetupData> ReadGimmick(const JsonFieldReader& r) {
    r.RejectUnknown({"GimmickType", "GimmickTransform", "Bounciness", "Data"});
    auto type = r.ParseEnumOr("GimmickType", EGimmickType::Slope45, FieldNeed::Required);
    GimmickSetupData g;
    g.GimmickTransform = ReadSerializedTransform(r, "GimmickTransform", FieldNeed::Required);
    g.Bounciness = r.Float("Bounciness", 1.0f);
    g.Data = r.JsonText("Data");
    // The type is tested only after the other fields have been read, so mistakes in those are
    // reported in the same pass even though the record is dropped. ReadPart, ReadCell and
    // ReadEnemy keep the same order.
    if (!type) return std::nullopt;
    g.GimmickType = *type;
    // The check needs the final type, because the type decides which shape of data is valid. Data
    // that fails costs the gimmick its settings, not its place in the stage.
    if (!CheckGimmickData(g.GimmickType, g.Data, r.File(), r.FieldPath("Data"), r.Errors())) g.Data.clear();
    return g;
}

std::optional<SerializedEnemyPart> ReadPart(const JsonFieldReader& r) {
    r.RejectUnknown({"EnemyPart", "EnemyPartTransform"});
    auto part = r.ParseEnumOr("EnemyPart", EEnemyPart::Core, FieldNeed::Required);
    SerializedEnemyPart p;
    // Parts and cells may omit their transform and then get the default one, whereas gimmicks and
    // enemies must state theirs.
    p.EnemyPartTransform = ReadSerializedTransform(r, "EnemyPartTransform", FieldNeed::Optional);
    if (!part) return std::nullopt;
    p.EnemyPart = *part;
    return p;
}

std::optional<SerializedEnemyCell> ReadCell(const JsonFieldReader& r) {
    r.RejectUnknown({"EnemyShape", "EnemyCellTransform", "ListEnemyParts"});
    // A cell without a shape becomes a Triangle, while a shape name that is not known drops the
    // cell.
    auto shape = r.ParseEnumOr("EnemyShape", EEnemyShape::Triangle, FieldNeed::Optional);
    SerializedEnemyCell c;
    c.EnemyCellTransform = ReadSerializedTransform(r, "EnemyCellTransform", FieldNeed::Optional);
    if (const Json* parts = r.Array("ListEnemyParts")) {
        for (std::size_t i = 0; i < parts->size(); ++i) {
            JsonFieldReader pr((*parts)[i], r.File(), r.ElementPath("ListEnemyParts", i), r.Errors());
            if (auto p = ReadPart(pr)) c.ListEnemyParts.push_back(*p);
        }
    }
    // Dropping the cell here also discards the parts already read into it; their errors stay
    // recorded.
    if (!shape) return std::nullopt;
    c.EnemyShape = *shape;
    return c;
}

std::optional<EnemySetupData> ReadEnemy(const JsonFieldReader& r) {
    r.RejectUnknown({"EnemyType", "EnemyControllorTransform", "ListEnemyCells", "FixedRotation", "Data"});
    auto type = r.ParseEnumOr("EnemyType", EEnemyType::Normal, FieldNeed::Required);
    EnemySetupData e;
    e.EnemyControllorTransform = ReadSerializedTransform(r, "EnemyControllorTransform", FieldNeed::Required);
    if (const Json* cells = r.Array("ListEnemyCells", FieldNeed::Required)) {
        for (std::size_t i = 0; i < cells->size(); ++i) {
            JsonFieldReader cr((*cells)[i], r.File(), r.ElementPath("ListEnemyCells", i), r.Errors());
            if (auto c = ReadCell(cr)) e.ListEnemyCells.push_back(std::move(*c));
        }
        // This looks at the array in the file, not at the cells that survived reading. An enemy
        // whose cells were all dropped has already been reported through them and gets no second
        // error. In both cases the enemy itself is kept.
        if (cells->empty()) r.Error("ListEnemyCells", "an enemy needs at least one cell");
    }
    e.FixedRotation = r.Bool("FixedRotation", true);
    e.Data = r.JsonText("Data");
    if (!type) return std::nullopt;
    e.EnemyType = *type;
    // The data is checked against the number of cells kept: with three cells in the file and one
    // of them dropped for its shape, the check is given 2. It therefore has to come after the cell
    // loop.
    if (!CheckEnemyData(e.EnemyType, e.Data, e.ListEnemyCells.size(), r.File(), r.FieldPath("Data"), r.Errors())) {
        e.Data.clear();
    }
    return e;
}

// Appends each element that readOne accepts; an empty optional means the record is left out and
// the following ones move up. A missing list leaves `out` unchanged.
template <class T, class ReadOne>
void ReadList(const JsonFieldReader& r, std::string_view key, std::vector<T>& out, ReadOne readOne) {
    const Json* list = r.Array(key);
    if (list == nullptr) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The path uses the index in the file, so an error still points at the right element after
        // earlier ones were dropped.
        JsonFieldReader er((*list)[i], r.File(), r.ElementPath(key, i), r.Errors());
        if (auto item = readOne(er)) out.push_back(std::move(*item));
    }
}

Json Vec2Json(Engine::Vec2 v) {
    return Json{{"x", CleanNumber(v.x)}, {"y", CleanNumber(v.y)}};
}
Json Vec3Json(Engine::Vec3 v) {
    return Json{{"x", CleanNumber(v.x)}, {"y", CleanNumber(v.y)}, {"z", CleanNumber(v.z)}};
}

// Data texts are embedded as JSON values when they parse, so the files stay readable; otherwise kept as text.
Json DataJson(const std::string& text) {
    // An empty text is written as an empty string without trying to parse it, since empty input is
    // not valid JSON.
    if (text.empty()) return "";
    std::optional<Json> document = Engine::BoundedJson::Parse<Json>(text);
    // A text such as {"a":1} is embedded as an object, while one that does not parse is written as
    // a quoted string; the reader accepts both forms.
    return document ? std::move(*document) : Json(text);
}

}  // namespace

SerializedTransform ReadSerializedTransform(const JsonFieldReader& reader, std::string_view key, FieldNeed need) {
    SerializedTransform t;
    const Json* m = reader.Member(key, need);
    // An absent transform yields the defaults of SerializedTransform; `need` decides whether the
    // absence counts as an error.
    if (m == nullptr) return t;
    JsonFieldReader r(*m, reader.File(), reader.FieldPath(key), reader.Errors());
    r.RejectUnknown({"LocalPosition", "LocalRotation", "LocalScale"});
    t.LocalPosition = r.Vec2("LocalPosition", t.LocalPosition);
    t.LocalRotation = r.Vec3("LocalRotation", t.LocalRotation);
    t.LocalScale = r.Vec2("LocalScale", t.LocalScale);
    // Values the physics world cannot hold are refused here, so a layout that loads never reaches it with them.
    using Limits = StageLayoutLimits;
    // The limit itself is allowed, in both directions: 200 and -200 pass, 200.5 does not. One bad
    // axis resets the whole position, so (250, 3) does not keep its 3.
    if (std::fabs(t.LocalPosition.x) > Limits::MaxCoordinate || std::fabs(t.LocalPosition.y) > Limits::MaxCoordinate) {
        r.Error("LocalPosition", fmt::format("({}, {}) lies outside the playfield's world of +-{}", t.LocalPosition.x,
                                             t.LocalPosition.y, Limits::MaxCoordinate));
        t.LocalPosition = {};
    }
    // The limit of 3600 degrees is ten full turns either way. Angles inside it are kept as written
    // and not reduced to a single turn.
    if (std::fabs(t.LocalRotation.x) > Limits::MaxDegrees || std::fabs(t.LocalRotation.y) > Limits::MaxDegrees ||
        std::fabs(t.LocalRotation.z) > Limits::MaxDegrees) {
        r.Error("LocalRotation", fmt::format("an angle beyond +-{} degrees", Limits::MaxDegrees));
        t.LocalRotation = {};
    }
    // Only the magnitude is limited, so a negative scale, which mirrors a piece, is accepted down
    // to -50.
    if (std::fabs(t.LocalScale.x) > Limits::MaxScale || std::fabs(t.LocalScale.y) > Limits::MaxScale) {
        r.Error("LocalScale", fmt::format("({}, {}) is beyond the largest scale, {}", t.LocalScale.x, t.LocalScale.y,
                                          Limits::MaxScale));
        // The fallback is 1 on both axes, since a scale of zero would flatten the piece to
        // nothing.
        t.LocalScale = {1.0f, 1.0f};
    }
    return t;
}

namespace {

// What one stage may hold: several times the heaviest shipped layout, and
// within what the physics world steps at full speed. Beyond it the records
// are refused (and left out), not built.
void CheckCounts(const JsonFieldReader& r, StageDesignData& s) {
    using Limits = StageLayoutLimits;
    if (s.ListGimmickSetups.size() > Limits::MaxGimmicks) {
        r.Error("ListGimmickSetups", fmt::format("{} gimmicks, more than the {} a stage may hold",
                                                 s.ListGimmickSetups.size(), Limits::MaxGimmicks));
        // The records at the end of the list are the ones lost: with 50 gimmicks in the file, the
        // last two go and 48 remain.
        s.ListGimmickSetups.resize(Limits::MaxGimmicks);
    }
    if (s.ListEnemySetups.size() > Limits::MaxEnemies) {
        r.Error("ListEnemySetups", fmt::format("{} enemies, more than the {} a stage may hold",
                                               s.ListEnemySetups.size(), Limits::MaxEnemies));
        // Surplus enemies are cut before the cells are counted, so their cells and parts do not
        // use up the budgets below.
        s.ListEnemySetups.resize(Limits::MaxEnemies);
    }
    // Cells and parts are budgets for the whole stage, spent in list order, so earlier enemies are
    // served first.
    std::size_t cells = 0;
    std::size_t parts = 0;
    for (EnemySetupData& enemy : s.ListEnemySetups) {
        if (cells + enemy.ListEnemyCells.size() > Limits::MaxCells) {
            r.Error("ListEnemySetups", fmt::format("more than the {} enemy cells a stage may hold", Limits::MaxCells));
            // With 90 cells counted and an enemy bringing 10, six are kept and the total becomes
            // exactly 96. The total never passes the limit, which keeps this unsigned subtraction
            // from wrapping. Each later enemy that has cells is cut to none and reported again.
            enemy.ListEnemyCells.resize(Limits::MaxCells - cells);
        }
        cells += enemy.ListEnemyCells.size();
        for (SerializedEnemyCell& cell : enemy.ListEnemyCells) {
            // Counted over the cells that are left after the cut above. With 318 parts counted, a
            // cell with four keeps its first two.
            if (parts + cell.ListEnemyParts.size() > Limits::MaxParts) {
                r.Error("ListEnemySetups",
                        fmt::format("more than the {} enemy parts a stage may hold", Limits::MaxParts));
                cell.ListEnemyParts.resize(Limits::MaxParts - parts);
            }
            parts += cell.ListEnemyParts.size();
        }
    }
    // Only the upper end is tested; ReadStageDesign has already turned a negative height into
    // zero.
    if (s.CeilingHeight > Limits::MaxCoordinate) {
        r.Error("CeilingHeight",
                fmt::format("{} is beyond the playfield's world of {}", s.CeilingHeight, Limits::MaxCoordinate));
        s.CeilingHeight = 0.0f;
    }
}

}  // namespace

// Always returns a layout, however many problems were found, so the caller has to look at `errors`
// to learn whether anything was replaced or dropped. Name stays empty here because the JSON does
// not carry it.
StageDesignData ReadStageDesign(const Json& root, const std::string& file, ContentErrors& errors) {
    StageDesignData s;
    JsonFieldReader r(root, file, "", errors);
    r.RejectUnknown({"Chapter", "StageNumber", "Memo", "AdditionalSeconds", "CeilingHeight", "TutorialBack",
                     "ListGimmickSetups", "ListEnemySetups"});
    s.Chapter = r.Enum("Chapter", s.Chapter);
    s.StageNumber = r.Int("StageNumber", s.StageNumber);
    s.Memo = r.String("Memo");
    s.AdditionalSeconds = r.Float("AdditionalSeconds", s.AdditionalSeconds);
    s.CeilingHeight = r.Float("CeilingHeight", s.CeilingHeight);
    if (s.CeilingHeight < 0.0f) {
        r.Error("CeilingHeight", "must not be negative");
        s.CeilingHeight = 0.0f;
    }
    // The lambda wraps the plain result in an optional, which is the form ReadList expects.
    ReadList(r, "TutorialBack", s.TutorialBack,
             [](const JsonFieldReader& er) { return std::optional<TutorialBGBundle>(ReadTutorialBack(er)); });
    ReadList(r, "ListGimmickSetups", s.ListGimmickSetups, ReadGimmick);
    ReadList(r, "ListEnemySetups", s.ListEnemySetups, ReadEnemy);
    // Has to follow both lists, because the cell and part limits apply to the sum over all
    // enemies.
    CheckCounts(r, s);
    return s;
}

// Errors are filed under `label`, while Name comes from `path`: a file ST_1_0_01.asset gives the
// name "ST_1_0_01". A non-null result may still have recorded errors.
std::shared_ptr<StageDesignData> LoadStageDesignFile(const std::filesystem::path& path, const std::string& label,
                                                     ContentErrors& errors) {
    auto root = ReadJsonFile(path, label, errors);
    if (!root) return nullptr;
    auto layout = std::make_shared<StageDesignData>(ReadStageDesign(*root, label, errors));
    layout->Name = path.stem().string();
    return layout;
}

// Writes the three members that ReadSerializedTransform knows; an additional one would be reported
// as unknown on the next load until it is listed there as well.
Json WriteSerializedTransform(const SerializedTransform& t) {
    return Json{{"LocalPosition", Vec2Json(t.LocalPosition)},
                {"LocalRotation", Vec3Json(t.LocalRotation)},
                {"LocalScale", Vec2Json(t.LocalScale)}};
}

// Leaves out Name, which the loader takes from the file name. The values are written without
// testing them against StageLayoutLimits; those are applied on reading.
Json WriteStageDesign(const StageDesignData& s) {
    Json root = Json::object();
    root["Chapter"] = std::string(EnumName(s.Chapter));
    root["StageNumber"] = s.StageNumber;
    root["Memo"] = s.Memo;
    root["AdditionalSeconds"] = CleanNumber(s.AdditionalSeconds);
    root["CeilingHeight"] = CleanNumber(s.CeilingHeight);
    // Each list starts as an explicit array, so an empty one is written as [] and not as null.
    root["TutorialBack"] = Json::array();
    for (const auto& b : s.TutorialBack) {
        root["TutorialBack"].push_back(Json{{"Sprite", b.Sprite},
                                            {"Color", Json{{"r", CleanNumber(b.Color.r)},
                                                           {"g", CleanNumber(b.Color.g)},
                                                           {"b", CleanNumber(b.Color.b)},
                                                           {"a", CleanNumber(b.Color.a)}}},
                                            {"Position", Vec3Json(b.Position)},
                                            {"Euler", Vec3Json(b.Euler)},
                                            {"Scale", Vec3Json(b.Scale)}});
    }
    root["ListGimmickSetups"] = Json::array();
    for (const auto& g : s.ListGimmickSetups) {
        root["ListGimmickSetups"].push_back(Json{{"GimmickType", std::string(EnumName(g.GimmickType))},
                                                 {"GimmickTransform", WriteSerializedTransform(g.GimmickTransform)},
                                                 {"Bounciness", CleanNumber(g.Bounciness)},
                                                 {"Data", DataJson(g.Data)}});
    }
    root["ListEnemySetups"] = Json::array();
    for (const auto& e : s.ListEnemySetups) {
        // Nested records are built from the inside out: the parts are finished before their cell
        // is added, and the cells before their enemy.
        Json cells = Json::array();
        for (const auto& c : e.ListEnemyCells) {
            Json parts = Json::array();
            for (const auto& p : c.ListEnemyParts) {
                parts.push_back(Json{{"EnemyPart", std::string(EnumName(p.EnemyPart))},
                                     {"EnemyPartTransform", WriteSerializedTransform(p.EnemyPartTransform)}});
            }
            cells.push_back(Json{{"EnemyShape", std::string(EnumName(c.EnemyShape))},
                                 {"EnemyCellTransform", WriteSerializedTransform(c.EnemyCellTransform)},
                                 {"ListEnemyParts", parts}});
        }
        root["ListEnemySetups"].push_back(
            Json{{"EnemyType", std::string(EnumName(e.EnemyType))},
                 {"EnemyControllorTransform", WriteSerializedTransform(e.EnemyControllorTransform)},
                 {"ListEnemyCells", cells},
                 {"FixedRotation", e.FixedRotation},
                 {"Data", DataJson(e.Data)}});
    }
    return root;
}

}  // namespace Quorvel
