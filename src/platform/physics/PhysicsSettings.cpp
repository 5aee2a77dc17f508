/*
 * Reads physics settings from JSON, starting from the defaults and overwriting what the document
 * supplies validly. LoadFile fetches the text and passes it to FromJson, which hands the parsed
 * object to one reader per setting. Problems are logged rather than returned, so the caller gets a
 * settings object either way.
 */
#include "platform/physics/PhysicsSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/BoundedJson.h"

namespace Quorvel::Engine {

namespace {

using Json = nlohmann::json;

// On entry `out` holds the default, which stays in place and is quoted in the message when the
// value is rejected. A missing key is no error.
bool ReadIterations(const Json& doc, const char* key, std::string_view source, int& out) {
    if (!doc.contains(key)) return false;
    const Json& v = doc[key];
    // The type test comes first because get would convert other numbers; 10.0 is rejected as a
    // float. The range is tested as long long, since 4294967297 narrowed to int would commonly
    // turn into 1 and pass.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 100) {
        Log::Error("Physics", "{}: {}: expected an integer in [1, 100], got {}; using {}", source, key,
                   BoundedJson::Describe(v), out);
        return false;
    }
    out = v.get<int>();
    return true;
}

void ReadGravity(const Json& doc, std::string_view source, Vec2& out) {
    if (!doc.contains("gravity")) return;
    const Json& g = doc["gravity"];
    // The size is checked before indexing, as reading past the end of a const array is undefined.
    // Both components are taken or neither.
    if (!g.is_array() || g.size() != 2 || !g[0].is_number() || !g[1].is_number()) {
        Log::Error("Physics", "{}: gravity: expected [x, y], got {}; using ({}, {})", source, BoundedJson::Describe(g),
                   out.x, out.y);
        return;
    }
    out = {g[0].get<float>(), g[1].get<float>()};
}

// Layers are read in two passes so "collidesWith" may name layers listed later.
void ReadLayers(const Json& doc, std::string_view source, PhysicsLayers& out) {
    if (!doc.contains("layers")) return;
    const Json& list = doc["layers"];
    if (!list.is_array()) {
        Log::Error("Physics", "{}: layers: expected an array; every layer collides with every other", source);
        return;
    }
    // Once an array is given, only the pairs it lists collide, so an empty array turns all
    // collisions off. A value that is not an array leaves the default matrix instead.
    PhysicsLayers layers = PhysicsLayers::NoneColliding();
    // Maps list position to layer index; -1 marks an entry skipped in the first pass, which the
    // second pass then ignores.
    std::vector<int> indexOf(list.size(), -1);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        const std::string where = fmt::format("{}: layers[{}]", source, i);
        if (!e.is_object()) {
            Log::Error("Physics", "{}: expected an object; entry skipped", where);
            continue;
        }
        if (!e.contains("index") || !e["index"].is_number_integer()) {
            Log::Error("Physics", "{}.index: missing or not an integer; entry skipped", where);
            continue;
        }
        const int index = e["index"].get<int>();
        if (!PhysicsLayers::IsValid(index)) {
            Log::Error("Physics", "{}.index: {} is not in [0, 31]; entry skipped", where, index);
            continue;
        }
        if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty()) {
            Log::Error("Physics", "{}.name: missing or empty; entry skipped", where);
            continue;
        }
        const std::string name = e["name"].get<std::string>();
        const int byName = layers.NameToLayer(name);
        if (byName >= 0 && byName != index) {
            Log::Error("Physics", "{}.name: '{}' already names layer {}; entry skipped", where, name, byName);
            continue;
        }
        // Layer 0 is exempt because it starts out named "Default" and the document may rename it.
        // For the others the first entry wins.
        if (index != 0 && !layers.LayerToName(index).empty()) {
            Log::Error("Physics", "{}.index: layer {} is already named '{}'; entry skipped", where, index,
                       layers.LayerToName(index));
            continue;
        }
        layers.SetLayerName(index, name);
        indexOf[i] = index;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (indexOf[i] < 0 || !list[i].contains("collidesWith")) continue;
        const Json& with = list[i]["collidesWith"];
        const std::string where = fmt::format("{}: layers[{}].collidesWith", source, i);
        if (!with.is_array()) {
            Log::Error("Physics", "{}: expected an array of layer names", where);
            continue;
        }
        for (std::size_t k = 0; k < with.size(); ++k) {
            // A value that is not a string is treated like an unknown name.
            const int other = with[k].is_string() ? layers.NameToLayer(with[k].get<std::string>()) : -1;
            if (other < 0) {
                Log::Error("Physics", "{}[{}]: {} is not a layer name; ignored", where, k,
                           BoundedJson::Describe(with[k]));
                continue;
            }
            // Sets both directions, so it is enough for one of the two layers to name the other. A
            // layer collides with itself only if it lists its own name.
            layers.SetCollision(indexOf[i], other, true);
        }
    }
    // Assigned only here, so the early returns above leave the caller's matrix untouched.
    out = layers;
}

}  // namespace

PhysicsSettings PhysicsSettings::FromJson(std::string_view text, std::string_view source) {
    PhysicsSettings settings;
    const std::optional<Json> parsed = BoundedJson::Parse<Json>(text);
    // A failed parse becomes a null value and takes the same path as a document that is not an
    // object.
    const Json doc = parsed ? *parsed : Json();
    if (!doc.is_object()) {
        Log::Error("Physics", "{}: not a JSON object; using the default physics settings", source);
        return settings;
    }
    ReadGravity(doc, source, settings.Gravity);
    ReadIterations(doc, "velocityIterations", source, settings.VelocityIterations);
    ReadIterations(doc, "positionIterations", source, settings.PositionIterations);
    ReadLayers(doc, source, settings.Layers);
    return settings;
}

PhysicsSettings PhysicsSettings::LoadFile(const std::string& path) {
    std::string error;
    const std::optional<std::string> text = BoundedFile::ReadText(path, BoundedFile::ContentBytes, &error);
    if (!text) {
        // An unreadable file is only a warning, while bad content is logged as an error.
        Log::Warning("Physics", "{}; using the default physics settings", error);
        return {};
    }
    // The path serves as the source name, so messages about single values point to the file.
    return FromJson(*text, path);
}

}  // namespace Quorvel::Engine
