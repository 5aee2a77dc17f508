#include "bonus/BonusLook.h"

#include "framework/ContentDirectory.h"
#include "framework/JsonContent.h"
#include "platform/core/Log.h"
#include "platform/ui/RichText.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Bonus";

struct Reader {
    const nlohmann::json& doc;
    std::string_view source;

    void Float(std::string_view field, float& value, float min, float max) const {
        value = JsonContent::ReadFloat(doc, field, value, min, max, source, Category);
    }
    void Int(std::string_view field, int& value, int min, int max) const {
        value = static_cast<int>(JsonContent::ReadFloat(doc, field, static_cast<float>(value), static_cast<float>(min),
                                                        static_cast<float>(max), source, Category));
    }
    bool Numbers(std::string_view field, float* out, std::size_t count) const {
        auto it = doc.find(field);
        if (it == doc.end()) return false;
        if (it->is_array() && (it->size() == count || (count == 3 && it->size() == 2))) {
            float read[3] = {0.0f, 0.0f, 0.0f};
            bool ok = true;
            for (std::size_t i = 0; i < it->size(); ++i) {
                if (!(*it)[i].is_number())
                    ok = false;
                else
                    read[i] = (*it)[i].get<float>();
            }
            if (ok) {
                for (std::size_t i = 0; i < count; ++i) out[i] = read[i];
                return true;
            }
        }
        Engine::Log::Error(Category, "{}: field \"{}\" must be an array of {} numbers", source, field, count);
        return false;
    }
    void Vec2(std::string_view field, Engine::Vec2& value) const {
        float v[2] = {value.x, value.y};
        if (Numbers(field, v, 2)) value = {v[0], v[1]};
    }
    void Vec3(std::string_view field, Engine::Vec3& value) const {
        float v[3] = {value.x, value.y, value.z};
        if (Numbers(field, v, 3)) value = {v[0], v[1], v[2]};
    }
    static std::optional<Engine::Color> ParseColor(const nlohmann::json& j) {
        if (!j.is_string()) return std::nullopt;
        return Engine::RichText::ParseColor(j.get<std::string>());
    }
    void Color(std::string_view field, Engine::Color& value) const {
        auto it = doc.find(field);
        if (it == doc.end()) return;
        if (auto parsed = ParseColor(*it)) {
            value = *parsed;
            return;
        }
        Engine::Log::Error(Category, "{}: field \"{}\" must be a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"", source,
                           field);
    }
    void Colors(std::string_view field, std::vector<Engine::Color>& value) const {
        auto it = doc.find(field);
        if (it == doc.end()) return;
        std::vector<Engine::Color> read;
        if (it->is_array()) {
            for (const auto& entry : *it) {
                if (auto parsed = ParseColor(entry))
                    read.push_back(*parsed);
                else
                    read.clear();
                if (read.empty()) break;
            }
        }
        if (read.empty()) {
            Engine::Log::Error(Category, "{}: field \"{}\" must be a non-empty array of colours", source, field);
            return;
        }
        value = std::move(read);
    }
    void Curve(std::string_view field, Engine::AnimationCurve& value) const {
        auto it = doc.find(field);
        if (it == doc.end()) return;
        const std::string where = std::string(source) + ": field \"" + std::string(field) + "\"";
        if (auto curve = Engine::AnimationCurve::FromJson(*it, where))
            value = std::move(*curve);
        else
            Engine::Log::Error(Category, "{} must be a list of keys [time, value, in, out]; the default curve is kept",
                               where);
    }
};
}  // namespace

BonusLook BonusLook::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    BonusLook look;
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    if (!doc) return look;
    if (!doc->is_object()) {
        Engine::Log::Error(Category, "{}: the document must be an object; defaults are used", sourceName);
        return look;
    }
    const Reader r{*doc, sourceName};
    r.Vec2("Origin", look.Origin);
    r.Float("StartSpeed", look.StartSpeed, 0.0f, 500.0f);
    r.Float("MaxSpeed", look.MaxSpeed, 0.0f, 500.0f);
    r.Float("Accelation", look.Accelation, 0.0f, 500.0f);
    if (look.MaxSpeed < look.StartSpeed) {
        Engine::Log::Error(Category,
                           "{}: field \"MaxSpeed\" ({}) is below \"StartSpeed\" ({}); MaxSpeed is raised to it",
                           sourceName, look.MaxSpeed, look.StartSpeed);
        look.MaxSpeed = look.StartSpeed;
    }
    r.Vec3("BonusCamStartPosition", look.BonusCamStartPosition);
    r.Vec3("CameraOffset", look.CameraOffset);
    r.Color("BackgroundColor", look.BackgroundColor);
    r.Int("PrepareCount", look.PrepareCount, 1, 32);
    r.Vec3("WaveFirstPosition", look.WaveFirstPosition);
    r.Vec3("WaveDistance", look.WaveDistance);
    r.Int("DecoRowCount", look.DecoRowCount, 1, 128);
    r.Vec3("DecoFirstPosition", look.DecoFirstPosition);
    r.Vec3("DecoDistance", look.DecoDistance);
    r.Float("WallRowBottomY", look.WallRowBottomY, -100.0f, 100.0f);
    r.Float("WallRowCenterY", look.WallRowCenterY, -100.0f, 100.0f);
    r.Float("WallRowTopY", look.WallRowTopY, -100.0f, 100.0f);
    r.Vec2("WallSize", look.WallSize);
    r.Float("CoinFirstY", look.CoinFirstY, -100.0f, 100.0f);
    r.Float("CoinSpacing", look.CoinSpacing, 0.1f, 20.0f);
    r.Float("CoinRadius", look.CoinRadius, 0.05f, 3.0f);
    r.Float("GemSize", look.GemSize, 0.05f, 3.0f);
    r.Color("WallColor", look.WallColor);
    r.Color("GoldColor", look.GoldColor);
    r.Color("GemColor", look.GemColor);
    r.Float("RailX", look.RailX, 0.0f, 50.0f);
    r.Color("RailColor", look.RailColor);
    r.Color("TrackColor", look.TrackColor);
    r.Color("LaneDashColor", look.LaneDashColor);
    r.Colors("GlowColors", look.GlowColors);
    r.Float("BallRadius", look.BallRadius, 0.05f, 3.0f);
    r.Vec3("StartPosition", look.StartPosition);
    r.Vec3("PlayPosition", look.PlayPosition);
    r.Vec3("FlyoutPosition", look.FlyoutPosition);
    r.Float("DragInDuration", look.DragInDuration, 0.01f, 30.0f);
    r.Float("DragOutDuration", look.DragOutDuration, 0.01f, 30.0f);
    r.Curve("DragInCurve", look.DragInCurve);
    r.Curve("DragOutCurve", look.DragOutCurve);
    r.Float("WaveRecyclerY", look.WaveRecyclerY, -200.0f, 200.0f);
    r.Float("DecoRecyclerY", look.DecoRecyclerY, -200.0f, 200.0f);
    r.Color("SignColor", look.SignColor);
    r.Color("ClearColor", look.ClearColor);
    r.Color("HintColor", look.HintColor);
    r.Int("SpeedLineCount", look.SpeedLineCount, 0, 64);
    r.Color("SpeedLineColor", look.SpeedLineColor);
    return look;
}

BonusLook BonusLook::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    return doc ? LoadFromText(doc->dump(), path) : BonusLook{};
}

const BonusLook& BonusLook::Get() {
    static const BonusLook look = LoadFromFile(ContentDirectory::PathOf("templates/bonus.json"));
    return look;
}

}  // namespace Quorvel
