/*
 * Turns authored JSON into a HyperLook by starting from the struct's defaults and letting a reader
 * overwrite them field by field. Loading from a file passes through the text loader, so both share
 * one list of keys and limits. The shared look is loaded on first use and kept.
 */
#include "hyper/HyperLook.h"

#include "content/ContentDirectory.h"
#include "content/JsonContent.h"
#include "content/LookReader.h"
#include "platform/core/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view Category = "Hyper";
}  // namespace

HyperLook HyperLook::LoadFromText(std::string_view jsonText, std::string_view sourceName) {
    HyperLook look;
    auto doc = JsonContent::Parse(jsonText, sourceName, Category);
    // Text that does not parse yields the complete default look, not a partly filled one.
    if (!doc) return look;
    const LookReader r(*doc, sourceName, Category);
    r.Color("ArrowColor", look.ArrowColor);
    r.Float("ArrowLength", look.ArrowLength, 0.5f, 20.0f);
    r.Float("ArrowStartGap", look.ArrowStartGap, 0.0f, 5.0f);
    r.Float("ArrowHeadSize", look.ArrowHeadSize, 0.1f, 5.0f);
    r.Float("ArrowWidth", look.ArrowWidth, 0.01f, 1.0f);
    r.Float("ArrowDotSpacing", look.ArrowDotSpacing, 0.1f, 5.0f);
    r.Color("MarkerColor", look.MarkerColor);
    r.Float("BeginMarkerSize", look.BeginMarkerSize, 4.0f, 1000.0f);
    r.Float("DragMarkerSize", look.DragMarkerSize, 4.0f, 1000.0f);
    // At least one pip, because the gauge derives its width and centring from this count.
    r.Int("GaugePips", look.GaugePips, 1, 20);
    r.Color("GaugeOnColor", look.GaugeOnColor);
    r.Color("GaugeOffColor", look.GaugeOffColor);
    r.Float("PipSize", look.PipSize, 4.0f, 400.0f);
    r.Float("PipSpacing", look.PipSpacing, 4.0f, 400.0f);
    r.Color("HUDColor", look.HUDColor);
    r.Float("HUDTextHeight", look.HUDTextHeight, 0.05f, 5.0f);
    r.Float("HUDDistance", look.HUDDistance, 0.0f, 10.0f);
    r.Color("WarningColor", look.WarningColor);
    r.Float("WarningFontSize", look.WarningFontSize, 8.0f, 400.0f);
    r.Color("NoticeIconColor", look.NoticeIconColor);
    r.Float("NoticeTextHeight", look.NoticeTextHeight, 0.05f, 5.0f);
    r.Color("HoldColor", look.HoldColor);
    r.Color("BackBlastColor", look.BackBlastColor);
    return look;
}

HyperLook HyperLook::LoadFromFile(const std::string& path) {
    auto doc = JsonContent::ReadFile(path, Category);
    // The parsed document is written back to text for LoadFromText, with the path as source name
    // for its messages.
    return doc ? LoadFromText(doc->dump(), path) : HyperLook{};
}

const HyperLook& HyperLook::Get() {
    // A function-local static loads once, so edits to the file show only after a restart.
    static const HyperLook look = LoadFromFile(ContentDirectory::PathOf("templates/hyper.json"));
    return look;
}

}  // namespace Quorvel
