/*
 * Takes stage layouts from records to JSON and back, in memory and through a file. A full layout
 * must return unchanged, and a faulty one must lose only its broken records while each fault is
 * reported under its path. The reader collects problems in a ContentErrors object and still
 * returns a layout, so tests look at both. Object placement is checked first, since layouts store
 * it for gimmicks, enemies and parts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameTestRuntime.h"
#include "TempDir.h"
#include "content/JsonFile.h"
#include "platform/core/Runtime.h"
#include "stage/StageLayoutFormat.h"

using namespace Quorvel;

TEST(StageSerializedTransform, TakesLocalPlacementOfAnObject) {
    GameTestRuntime runtime;
    Engine::GameObject& placed = runtime.GetScene().CreateObject("placed");
    // The z of position and scale, 7 and 3 here, is dropped because both are stored as two
    // numbers. Rotation keeps all three axes.
    placed.GetTransform().SetLocalPosition({1.5f, -2.0f, 7.0f});
    placed.GetTransform().SetLocalEulerAngles({0, 0, 30});
    placed.GetTransform().SetLocalScale({2.0f, 0.5f, 3.0f});
    SerializedTransform t(placed.GetTransform());
    EXPECT_EQ(t.LocalPosition, Engine::Vec2(1.5f, -2.0f));
    EXPECT_EQ(t.LocalRotation, Engine::Vec3(0, 0, 30));
    EXPECT_EQ(t.LocalScale, Engine::Vec2(2.0f, 0.5f));
}

// What the editor writes must read back field for field; a name mismatch between writer and reader shows here.
TEST(StageStageLayoutFormat, WrittenLayoutReadsBackUnchanged) {
    StageDesignData layout;
    layout.Chapter = EChapter::Chapter2;
    layout.StageNumber = 7;
    layout.Memo = "memo";
    layout.AdditionalSeconds = 12.5f;
    layout.CeilingHeight = 24.0f;
    layout.TutorialBack.push_back({"Back", Engine::Color(1, 0.5f, 0.25f, 1), {1, 2, 0}, {0, 0, 15}, {2, 2, 1}});
    // The data is JSON held as text; the writer embeds it as real JSON and the reader turns it
    // back into text.
    layout.ListGimmickSetups.push_back(
        {EGimmickType::Fan, SerializedTransform({-5.8f, -2.0f}, {0, 0, -90}, {1, 1}), 1.1f, R"({"x":60.0,"y":5.0})"});
    // Covers the other end: a default transform and no data.
    layout.ListGimmickSetups.push_back({EGimmickType::Round, {}, 1.0f, ""});
    EnemySetupData enemy;
    enemy.EnemyType = EEnemyType::Shield_Half;
    enemy.EnemyControllorTransform = SerializedTransform({0, 7}, {0, 0, 45}, {1, 1});
    enemy.FixedRotation = false;
    enemy.Data = R"([{"Degree":0.0,"Duration":3.0,"Clockwise":true}])";
    enemy.ListEnemyCells.push_back(
        {EEnemyShape::Shielder,
         SerializedTransform({0.5f, 0}, {}, {1, 1}),
         {{EEnemyPart::Core, {}}, {EEnemyPart::Armor, SerializedTransform({0, 0.9f}, {0, 0, 180}, {1, 1})}}});
    layout.ListEnemySetups.push_back(enemy);

    Json written = WriteStageDesign(layout);
    // Member order is the record's declaration order.
    std::vector<std::string> keys;
    // Needs a JSON type that keeps insertion order; one that sorts its keys would put
    // AdditionalSeconds first.
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Chapter", "StageNumber", "Memo", "AdditionalSeconds", "CeilingHeight",
                                              "TutorialBack", "ListGimmickSetups", "ListEnemySetups"}));
    EXPECT_TRUE(written["ListGimmickSetups"][0]["Data"].is_object()) << "data texts are embedded as JSON";

    ContentErrors errors;
    // Goes through dumped text instead of handing over the tree, so numbers take the same way as
    // in a saved file.
    StageDesignData read = ReadStageDesign(Json::parse(written.dump()), "test.asset", errors);
    // The message part is evaluated only on failure, when the list has an entry for front() to
    // return.
    EXPECT_TRUE(errors.Empty()) << errors.Errors().front().ToString();
    // Writing the read layout again compares all written fields at once; a value read under a
    // wrong name would not come back the same.
    EXPECT_EQ(WriteStageDesign(read), written);
    EXPECT_EQ(read.ListEnemySetups[0].ListEnemyCells[0].ListEnemyParts[1].EnemyPartTransform.LocalRotation.z, 180);
    EXPECT_FALSE(read.ListEnemySetups[0].FixedRotation);
    // Compared as parsed JSON because spacing and number style may change when the text is
    // embedded and taken out again.
    EXPECT_EQ(Json::parse(read.ListGimmickSetups[0].Data), Json::parse(layout.ListGimmickSetups[0].Data));
}

TEST(StageStageLayoutFormat, BrokenRecordsAreLeftOutAndBadDataCleared) {
    // Each record has its own kind of fault. An unknown name drops the record that carries it,
    // while a bad value only resets its own field.
    Json root = Json::parse(R"({
        "ListGimmickSetups": [
            {"GimmickType": "Bumper", "GimmickTransform": {}},
            {"GimmickType": "Linear", "GimmickTransform": {}, "Data": {"x": 1}},
            {"GimmickType": "Round", "GimmickTransform": {}, "Bounciness": "high"}
        ],
        "ListEnemySetups": [
            {"EnemyType": "Normal", "EnemyControllorTransform": {},
             "ListEnemyCells": [{"EnemyShape": "Circle"}, {"ListEnemyParts": [{"EnemyPart": "Eye"}, {"EnemyPart": "Core"}]}]}
        ]
    })");
    ContentErrors errors(false);
    StageDesignData read = ReadStageDesign(root, "stages/x.asset", errors);
    // The Bumper entry is gone, so Linear moves from index 1 to 0 and Round from 2 to 1. The size
    // is asserted because the next lines index into the list.
    ASSERT_EQ(read.ListGimmickSetups.size(), 2u);
    EXPECT_EQ(read.ListGimmickSetups[0].GimmickType, EGimmickType::Linear);
    EXPECT_EQ(read.ListGimmickSetups[0].Data, "") << "a body length must be a number";
    EXPECT_FLOAT_EQ(read.ListGimmickSetups[1].Bounciness, 1.0f);
    ASSERT_EQ(read.ListEnemySetups.size(), 1u);
    ASSERT_EQ(read.ListEnemySetups[0].ListEnemyCells.size(), 1u);
    // The Circle cell is dropped. The one that remains names no shape and gets Triangle as its
    // default.
    EXPECT_EQ(read.ListEnemySetups[0].ListEnemyCells[0].EnemyShape, EEnemyShape::Triangle);
    // Eye is an unknown part and is left out; Core stays.
    EXPECT_EQ(read.ListEnemySetups[0].ListEnemyCells[0].ListEnemyParts.size(), 1u);

    // Paths keep the positions of the source file: the Round gimmick is reported as [2] although
    // it is read back at index 1.
    for (const char* expected : {"stages/x.asset: ListGimmickSetups[0].GimmickType: unknown name \"Bumper\"",
                                 "ListGimmickSetups[1].Data: expected a number",
                                 "ListGimmickSetups[2].Bounciness: expected a number, found text",
                                 "ListEnemySetups[0].ListEnemyCells[0].EnemyShape: unknown name \"Circle\"",
                                 "ListEnemySetups[0].ListEnemyCells[1].ListEnemyParts[0].EnemyPart: unknown name"}) {
        EXPECT_TRUE(errors.Contains(expected)) << expected;
    }
}

TEST(StageStageLayoutFormat, SavedFileLoadsBackUnderItsAssetName) {
    namespace fs = std::filesystem;
    const Engine::Testing::TempDir dir;
    StageDesignData layout;
    // 0.1 has no exact binary form, so the exact comparison after loading shows that no digits are
    // lost in the text.
    layout.CeilingHeight = 0.1f;
    // Linear takes a bare number as its data, so this text is valid JSON without being an object.
    layout.ListGimmickSetups.push_back({EGimmickType::Linear, {}, 1.0f, "4.5"});
    ASSERT_TRUE(WriteJsonFile(dir / "ST_3_1_02.asset", WriteStageDesign(layout)));
    // No temporary file may stay beside the saved one.
    EXPECT_FALSE(fs::exists(dir / "ST_3_1_02.asset.tmp"));

    ContentErrors errors;
    // The first path is the file to open, the second the name under which errors would be
    // reported.
    auto read = LoadStageDesignFile(dir / "ST_3_1_02.asset", "stages/ST_3_1_02.asset", errors);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(errors.Empty());
    // The name is not among the written members, so it has to come from the file name without its
    // extension.
    EXPECT_EQ(read->Name, "ST_3_1_02");
    EXPECT_EQ(read->CeilingHeight, 0.1f);
    EXPECT_EQ(read->ListGimmickSetups.at(0).Data, "4.5");
}
