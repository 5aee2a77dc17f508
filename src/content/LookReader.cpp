/*
 * Overlays values from a JSON object onto variables that already hold their defaults. Each method
 * takes the variable by reference and assigns it only after the new value has passed its checks,
 * so a partly valid vector or colour list never gets through. The two vector readers share
 * Numbers, which does the array checking and logging. The reader keeps a reference to the document
 * and views of the names, so all of them must outlive it.
 */
#include "content/LookReader.h"

#include <optional>
#include <string>

#include "content/JsonContent.h"
#include "platform/core/Log.h"
#include "platform/ui/RichText.h"

namespace Quorvel {

namespace {
std::optional<Engine::Color> ParseColor(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return Engine::RichText::ParseColor(value.get<std::string>());
}
}  // namespace

void LookReader::Float(std::string_view field, float& value, float min, float max) const {
    // The current value is passed as the fallback, which is how a missing field leaves it
    // unchanged.
    value = JsonContent::ReadFloat(doc, field, value, min, max, source, category);
}

void LookReader::Int(std::string_view field, int& value, int min, int max) const {
    // The number is read as a float and the cast drops any fraction, so 2.7 in the file becomes 2.
    value = static_cast<int>(JsonContent::ReadFloat(doc, field, static_cast<float>(value), static_cast<float>(min),
                                                    static_cast<float>(max), source, category));
}

void LookReader::Color(std::string_view field, Engine::Color& value) const {
    auto it = doc.find(field);
    if (it == doc.end()) return;
    if (auto parsed = ParseColor(*it)) {
        value = *parsed;
        return;
    }
    Engine::Log::Error(category, "{}: field \"{}\" must be a colour such as \"#RRGGBB\" or \"#RRGGBBAA\"", source,
                       field);
}

void LookReader::Colors(std::string_view field, std::vector<Engine::Color>& value) const {
    auto it = doc.find(field);
    if (it == doc.end()) return;
    // Colours are collected apart from the target, so a bad third entry cannot leave the first two
    // behind.
    std::vector<Engine::Color> read;
    if (it->is_array()) {
        for (const auto& entry : *it) {
            auto parsed = ParseColor(entry);
            if (!parsed) {
                // Clearing makes a list with a bad entry look like an empty one, so both cases,
                // and a value that is not an array, share the error below.
                read.clear();
                break;
            }
            read.push_back(*parsed);
        }
    }
    if (read.empty()) {
        Engine::Log::Error(category, "{}: field \"{}\" must be a non-empty array of colours", source, field);
        return;
    }
    value = std::move(read);
}

bool LookReader::Numbers(std::string_view field, float* out, std::size_t count) const {
    auto it = doc.find(field);
    if (it == doc.end()) return false;
    // A count of 3 also accepts two numbers. Callers pass only 2 or 3, so the accepted size never
    // exceeds the three slots of the buffer.
    if (it->is_array() && (it->size() == count || (count == 3 && it->size() == 2))) {
        // The zeros supply the missing third number: [4, 5] read as a Vec3 gives 4, 5, 0 and not
        // the default's z.
        float read[3] = {0.0f, 0.0f, 0.0f};
        bool ok = true;
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!(*it)[i].is_number())
                ok = false;
            else
                read[i] = (*it)[i].get<float>();
        }
        if (ok) {
            // The output is written only once all elements have proved to be numbers.
            for (std::size_t i = 0; i < count; ++i) out[i] = read[i];
            return true;
        }
    }
    Engine::Log::Error(category, "{}: field \"{}\" must be an array of {} numbers", source, field, count);
    return false;
}

void LookReader::Vec2(std::string_view field, Engine::Vec2& value) const {
    float v[2] = {value.x, value.y};
    if (Numbers(field, v, 2)) value = {v[0], v[1]};
}

void LookReader::Vec3(std::string_view field, Engine::Vec3& value) const {
    float v[3] = {value.x, value.y, value.z};
    if (Numbers(field, v, 3)) value = {v[0], v[1], v[2]};
}

void LookReader::Curve(std::string_view field, Engine::AnimationCurve& value) const {
    auto it = doc.find(field);
    if (it == doc.end()) return;
    // The same location text serves the curve parser's messages and the error below.
    const std::string where = std::string(source) + ": field \"" + std::string(field) + "\"";
    if (auto curve = Engine::AnimationCurve::FromJson(*it, where))
        value = std::move(*curve);
    else
        Engine::Log::Error(category, "{} must be a list of keys [time, value, in, out]; the default curve is kept",
                           where);
}

}  // namespace Quorvel
