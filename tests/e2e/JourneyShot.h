#pragma once
// A journey that writes pictures as it goes (for the picture programs, not the
// tests): Run plays steps and prints why one failed; Shot writes the next
// frame as OUT_DIR/NAME_LANG.png and names it on standard output.

#include <cstdio>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/JourneyDriver.h"

namespace Quorvel::Testing {

class JourneyShot {
public:
    /// `options` gets the language and the offscreen drawing that pictures need.
    JourneyShot(std::filesystem::path out, std::string lang, App::JourneyOptions options)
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
