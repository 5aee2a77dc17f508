#pragma once
// A journey of a picture program (not a test): runs script steps on the
// booted game, reporting a failing step on standard error, and writes named
// pictures as NAME_LANG.png into an output folder.

#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/JourneyDriver.h"

namespace Quorvel::Testing {

class ShotSession {
public:
    /// `options` gets the language and an offscreen device.
    ShotSession(std::filesystem::path out, std::string lang, App::JourneyOptions options = {})
        : out(std::move(out)), lang(lang), driver(WithLanguage(std::move(options), lang)) {}

    bool Run(const std::string& script) {
        const App::JourneyResult r = driver.Run(script);
        if (!r) std::fprintf(stderr, "%s\n", r.Describe().c_str());
        return static_cast<bool>(r);
    }

    bool Shot(const std::string& name) {
        const std::filesystem::path path = out / (name + "_" + lang + ".png");
        return Run("shot " + path.string()) && ReportShot(true, path);
    }

    App::JourneyDriver& Driver() { return driver; }

private:
    static App::JourneyOptions WithLanguage(App::JourneyOptions options, const std::string& lang) {
        options.Language = lang;
        options.Offscreen = true;
        return options;
    }

    std::filesystem::path out;
    std::string lang;
    App::JourneyDriver driver;
};

}  // namespace Quorvel::Testing
