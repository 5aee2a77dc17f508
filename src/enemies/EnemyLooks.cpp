/*
 * Supplies the numbers and colours that the enemy template builders draw from. LoadEnemyLooks
 * fills an EnemyLooks with defaults written in code, then walks the JSON document and overlays the
 * values it finds, so a missing key leaves the default in place. Reader carries a node together
 * with its path in the document, and the Read functions take a default by value and return the
 * merged result. The looks are handed out through a pointer to const, so the builders that share
 * them cannot change them.
 */
#include "enemies/EnemyLooks.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/JsonContent.h"
#include "platform/core/Log.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Json = nlohmann::json;

constexpr const char* Category = "Enemies";

// Reads members of one object of the content file, logging bad values with
// the file and the field's path and keeping the fallback.
class Reader {
public:
    Reader(const Json& node, std::string file, std::string path)
        : node(node), file(std::move(file)), path(std::move(path)) {}

    // Gives a reader for a nested member. A missing or unusable member yields a reader over one
    // static empty object, so callers can chain reads without checks and each read then returns
    // its fallback. The object is static because a Reader keeps only a reference to its node.
    Reader Child(const std::string& key) const {
        static const Json empty = Json::object();
        const Json* child = &empty;
        if (node.is_object() && node.contains(key)) {
            if (node[key].is_object() || node[key].is_array()) {
                child = &node[key];
            } else {
                Engine::Log::Error(Category, "{}: {}: expected an object", file, Path(key));
            }
        }
        return Reader(*child, file, Path(key));
    }
    float Number(const std::string& key, float fallback, float min = -1e6f, float max = 1e6f) const {
        if (!node.is_object()) return fallback;
        return JsonContent::ReadFloat(node, key, fallback, min, max, file + ": " + path, Category);
    }
    Color Colour(const std::string& key, Color fallback) const {
        if (!node.is_object() || !node.contains(key)) return fallback;
        const Json& v = node[key];
        if (!v.is_array() || v.size() != 4 ||
            !std::all_of(v.begin(), v.end(), [](const Json& c) { return c.is_number(); })) {
            Engine::Log::Error(Category, "{}: {}: expected a colour [r, g, b, a]", file, Path(key));
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    const Json& Node() const { return node; }
    const std::string& File() const { return file; }
    std::string Path(const std::string& key) const { return path.empty() ? key : path + "." + key; }

private:
    // A reference, not a copy: the JSON document must outlive the reader and those made from it.
    const Json& node;
    std::string file;
    std::string path;
};

ShapeLook ReadShape(const Reader& r, ShapeLook d) {
    // Numbers are read as float and cut to int, so 6.9 sides becomes 6. The lower bound of 3 keeps
    // the outline a polygon.
    d.Sides = static_cast<int>(r.Number("sides", static_cast<float>(d.Sides), 3, 16));
    d.Rotation = r.Number("rotation", d.Rotation);
    d.Size = r.Number("size", d.Size, 0.1f, 10.0f);
    return d;
}

PartLook ReadPart(const Reader& r, PartLook d) {
    d.Radius = r.Number("radius", d.Radius, 0.05f, 10.0f);
    d.Width = r.Number("width", d.Width, 0.01f, 5.0f);
    d.Tint = r.Colour("tint", d.Tint);
    d.GlowSize = r.Number("glowSize", d.GlowSize, 0.0f, 5.0f);
    d.GlowIntensity = r.Number("glowIntensity", d.GlowIntensity, 0.0f, 5.0f);
    d.SortingOrder = static_cast<int>(r.Number("sortingOrder", static_cast<float>(d.SortingOrder)));
    d.OutlineWidth = r.Number("outlineWidth", d.OutlineWidth, 0.0f, 2.0f);
    d.Spots = static_cast<int>(r.Number("spots", static_cast<float>(d.Spots), 0, 16));
    return d;
}

SpriteLook ReadSprite(const Reader& r, SpriteLook d) {
    d.Radius = r.Number("radius", d.Radius, 0.0f, 20.0f);
    // The inner read supplies the fallback of the outer one: thickness wins over width, and width
    // wins over the default. Count below is chained the same way from layerSpots and segments.
    d.Thickness = r.Number("thickness", r.Number("width", d.Thickness, 0.0f, 5.0f), 0.0f, 5.0f);
    d.ColliderRadius = r.Number("colliderRadius", d.ColliderRadius, 0.0f, 5.0f);
    d.Tint = r.Colour("tint", d.Tint);
    d.LineTint = r.Colour("lineTint", d.LineTint);
    d.GlowSize = r.Number("glowSize", d.GlowSize, 0.0f, 5.0f);
    d.GlowIntensity = r.Number("glowIntensity", d.GlowIntensity, 0.0f, 5.0f);
    d.Gap = r.Number("dotGap", d.Gap, 0.0f, 5.0f);
    d.SortingOrder = static_cast<int>(r.Number("sortingOrder", static_cast<float>(d.SortingOrder)));
    d.Count = static_cast<int>(r.Number("layerSpots", r.Number("segments", static_cast<float>(d.Count), 0, 64), 0, 64));
    return d;
}

Engine::ParticleRange ReadRange(const Reader& r, const std::string& key, Engine::ParticleRange d) {
    const Json& n = r.Node();
    if (!n.is_object() || !n.contains(key)) return d;
    const Json& v = n[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Engine::Log::Error(Category, "{}: {}: expected a range [min, max]", r.File(), r.Path(key));
        return d;
    }
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

std::shared_ptr<const EnemyLooks> LoadEnemyLooks(const std::string& file) {
    auto looks = std::make_shared<EnemyLooks>();
    // Each shape gets an entry here because the loop further down visits only entries already in
    // the map, and BuildPart looks shapes up with at, which throws on a missing key.
    for (const auto& e : EnumEntries<EEnemyShape>()) looks->Shapes[e.value] = {};
    // The values follow the field order of PartLook, ending with sorting order, outline width and
    // spots, so the struct's fields cannot be reordered without changing these lines.
    looks->Parts[EEnemyPart::Core] = {0.5f, 0.3f, {1.0f, 0.95f, 0.85f, 1.0f}, 0.7f, 1.4f, 14, 0.12f, 0};
    looks->Parts[EEnemyPart::Layer] = {1.05f, 0.3f, {0.35f, 0.8f, 1.0f, 0.5f}, 0.35f, 0.6f, 12, 0.08f, 1};
    looks->Parts[EEnemyPart::Armor] = {1.5f, 0.32f, {0.75f, 0.8f, 0.95f, 1.0f}, 0.3f, 0.7f, 13, 0.1f, 2};
    looks->Parts[EEnemyPart::Weakpoint] = {0.34f, 0.3f, {0.85f, 0.85f, 0.95f, 1.0f}, 0.3f, 0.7f, 15, 0.1f, 1};
    looks->ShieldLayouts[EEnemyType::Shield_Half] = {{2.3f, 0.24f, 180.0f, 0.0f}};
    // An arc lists radius, width, angle covered and start, in degrees. BuildController centres the
    // band on start, so these two cover -55 to 55 and 125 to 235 and leave two gaps of 70.
    looks->ShieldLayouts[EEnemyType::Shield_Split] = {{2.3f, 0.24f, 110.0f, 0.0f}, {2.3f, 0.24f, 110.0f, 180.0f}};
    looks->ShieldLayouts[EEnemyType::Shield_CType] = {{2.3f, 0.24f, 270.0f, 135.0f}};
    looks->ShieldLayouts[EEnemyType::Shield_Double] = {{2.2f, 0.22f, 150.0f, 0.0f}, {2.8f, 0.22f, 150.0f, 180.0f}};

    const auto doc = JsonContent::ReadFile(file, Category);
    // Effects have no defaults in code, so on this path their map stays empty and no effect
    // template gets registered.
    if (!doc) {
        Engine::Log::Error(Category, "{}: enemy looks not read; built-in defaults are used", file);
        return looks;
    }
    const Reader root(*doc, file, "");
    const Reader shapes = root.Child("shapes");
    // The map drives the loop, not the file: a key that names no shape is ignored. The current
    // look goes in as the fallback and comes back merged.
    for (auto& [shape, look] : looks->Shapes) look = ReadShape(shapes.Child(std::string(EnumName(shape))), look);
    const Reader parts = root.Child("parts");
    for (auto& [part, look] : looks->Parts) look = ReadPart(parts.Child(std::string(EnumName(part))), look);
    looks->Spot = ReadSprite(root.Child("weakpointSpot"), looks->Spot);
    looks->Marker = ReadSprite(root.Child("weakpointMarker"), looks->Marker);
    looks->PathPoint = ReadSprite(root.Child("pathPoint"), looks->PathPoint);
    looks->Orbit = ReadSprite(root.Child("orbit"), looks->Orbit);
    looks->Shield = ReadSprite(root.Child("shield"), looks->Shield);
    looks->Heart = ReadSprite(root.Child("coreHeart"), looks->Heart);
    looks->CutSceneBall = ReadSprite(root.Child("cutSceneBall"), looks->CutSceneBall);

    const Reader layouts = root.Child("shieldLayouts");
    for (auto& [type, arcs] : looks->ShieldLayouts) {
        const std::string key(EnumName(type));
        // One branch is a temporary, so list is a copy of the array, kept alive by the const
        // reference until this iteration ends. Missing and null entries both arrive as null and
        // keep the default layout.
        const Json& list = layouts.Node().is_object() && layouts.Node().contains(key) ? layouts.Node()[key] : Json();
        if (list.is_null()) continue;
        if (!list.is_array()) {
            Engine::Log::Error(Category, "{}: {}: expected a list of shield arcs", file, layouts.Path(key));
            continue;
        }
        // A list in the file replaces the default arcs instead of merging with them, and each new
        // arc starts from the ShieldArc defaults. An empty list leaves the type with no shields.
        arcs.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Reader a(list[i], file, layouts.Path(key) + "[" + std::to_string(i) + "]");
            ShieldArc arc;
            arc.Radius = a.Number("radius", arc.Radius, 0.1f, 20.0f);
            arc.Width = a.Number("width", arc.Width, 0.02f, 5.0f);
            arc.Arc = a.Number("arc", arc.Arc, 5.0f, 355.0f);
            arc.Start = a.Number("start", arc.Start);
            arcs.push_back(arc);
        }
    }

    const Reader effects = root.Child("effects");
    if (effects.Node().is_object()) {
        for (const auto& [name, node] : effects.Node().items()) {
            const Reader e(node, file, effects.Path(name));
            EffectLook look;
            // Kind stays plain text here; BuildEffect compares it and treats unknown names like
            // Core.
            look.Kind = JsonContent::ReadString(node, "kind", "Core", file + ": " + effects.Path(name), Category);
            look.Count = static_cast<int>(e.Number("count", static_cast<float>(look.Count), 1, 256));
            look.Speed = ReadRange(e, "speed", look.Speed);
            look.Lifetime = ReadRange(e, "lifetime", look.Lifetime);
            look.Size = ReadRange(e, "size", look.Size);
            look.Color = e.Colour("color", look.Color);
            look.Gravity = e.Number("gravity", look.Gravity);
            look.Radius = e.Number("radius", look.Radius, 0.0f, 10.0f);
            looks->Effects[name] = look;
        }
    }
    return looks;
}

}  // namespace Quorvel
