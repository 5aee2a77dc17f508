/*
 * Checks how physics settings are read from JSON. The game's content file must load without
 * warnings or errors and yield the expected layer table, while faulty or absent input must be
 * logged and leave defaults in place. A LogCapture is created ahead of each load so that it
 * collects the messages the load writes.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/host/ContentPaths.h"
#include "platform/physics/PhysicsSettings.h"

using namespace Quorvel::Engine;

TEST(PhysicsSettings, ContentFileNamesEveryGameLayer) {
    LogCapture log;
    PhysicsSettings s = PhysicsSettings::LoadFile(ContentPath("physics.json").string());
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
    const char* names[] = {"Solid", "Judge",   "Ball", "Enemy",    "Clone",     "Weapon",  "Ghost",
                           "Air",   "Flipper", "Pass", "CutScene", "Unvisible", "Detector"};
    // The array order is the layer order, starting at index 8: "Ball" is entry 2 and so layer 10,
    // "Pass" is entry 9 and so layer 17. Moving a name here or in the content file breaks the
    // match.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(s.Layers.NameToLayer(names[i]), 8 + i) << names[i];
        EXPECT_EQ(s.Layers.LayerToName(8 + i), names[i]);
    }
    EXPECT_EQ(s.Layers.NameToLayer("Default"), 0);
    EXPECT_EQ(s.Layers.NameToLayer("Nothing"), -1);
    for (int layer = 0; layer < PhysicsLayers::Count; ++layer) {
        EXPECT_FALSE(s.Layers.LayersCollide(15, layer)) << "Air meets layer " << layer;
        EXPECT_FALSE(s.Layers.LayersCollide(19, layer)) << "Unvisible meets layer " << layer;
        // Compares row 10 (Ball) of the matrix with column 10, so a pair listed from one side must
        // count from both.
        EXPECT_EQ(s.Layers.LayersCollide(layer, 10), s.Layers.LayersCollide(10, layer)) << "symmetric";
    }
    EXPECT_FLOAT_EQ(s.Gravity.y, -9.81f);
    EXPECT_EQ(s.Layers.GetMask({"Ball", "Pass"}), (1u << 10) | (1u << 17));
}

TEST(PhysicsSettings, BadValuesNameFileAndFieldAndKeepDefaults) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each text holds one fault, and the message must name the field's path. With a repeated name
    // the second entry is blamed, hence layers[1].name.
    const Case cases[] = {
        {"{\"gravity\": [0]}", "cfg.json: gravity"},
        {"{\"velocityIterations\": 0}", "cfg.json: velocityIterations"},
        {"{\"layers\": [{\"index\": 40, \"name\": \"X\"}]}", "layers[0].index"},
        {"{\"layers\": [{\"index\": 3}]}", "layers[0].name"},
        {"{\"layers\": [{\"index\": 3, \"name\": \"A\"}, {\"index\": 4, \"name\": \"A\"}]}", "layers[1].name"},
        {"{\"layers\": [{\"index\": 3, \"name\": \"A\", \"collidesWith\": [\"B\"]}]}", "layers[0].collidesWith[0]"},
        {"{\"layers\": ", "cfg.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        // A capture per case stops a message from an earlier case from satisfying this one.
        LogCapture log;
        PhysicsSettings s = PhysicsSettings::FromJson(c.json, "cfg.json");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.json;
        EXPECT_FLOAT_EQ(s.Gravity.y, -9.81f);
        EXPECT_EQ(s.VelocityIterations, 8);
        EXPECT_EQ(s.Layers.NameToLayer("Default"), 0);
    }
    LogCapture log;
    // An absent file is expected to give a warning, whereas bad content gives an error.
    PhysicsSettings missing = PhysicsSettings::LoadFile("no/such/physics.json");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no/such/physics.json"));
    EXPECT_TRUE(missing.Layers.LayersCollide(0, 31)) << "without a file every layer meets every other";
}
