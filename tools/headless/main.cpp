// talvoran-headless: runs the whole game without a window, driven by a script.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "ui/kopflos.h"

namespace {

// Returns the exit code, so callers can leave main with it directly.
int Usage() {
    std::cerr << "usage: talvoran-headless --dir PROGRAM_FOLDER --script FILE [--seed N] [--shot OUT.bmp] "
                 "[--log OUT.txt] [--max-ms N]\n";
    return 1;
}

}  // namespace

// Reads the options, loads the script, creates the platform and runs the form to its end. Failures
// up to the font check leave early with code 1; after that the exit code comes from the run,
// unless writing the outputs fails.
int main(int argc, char** argv) {
    plat::HeadlessOptions options;
    std::string scriptPath, shotPath, logPath;
    try {
        for (int i = 1; i < argc; ++i) {
            std::string arg = argv[i];
            // Takes the next argument and moves i past it, so the main loop does not read the
            // value as an option.
            auto value = [&]() -> std::string {
                if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
                return argv[++i];
            };
            if (arg == "--dir") options.programDir = value();
            else if (arg == "--script") scriptPath = value();
            else if (arg == "--seed") {
                options.hasSeed = true;
                // A value that is not a number makes std::stoul throw, which ends in the same
                // handler as an unknown option.
                options.seed = std::uint32_t(std::stoul(value()));
            } else if (arg == "--shot") shotPath = value();
            else if (arg == "--log") logPath = value();
            else if (arg == "--max-ms") options.maxMs = std::stoull(value());
            else throw std::invalid_argument("unknown option " + arg);
        }
    } catch (const std::exception& e) {
        std::cerr << "talvoran-headless: " << e.what() << "\n";
        return Usage();
    }
    if (options.programDir.empty() || scriptPath.empty()) return Usage();

    // The outputs are written however the run ends; a run that never started leaves a black
    // screen and an empty log.
    plat::Picture shot{plat::Surface::kWidth, plat::Surface::kHeight,
                       std::vector<std::uint32_t>(std::size_t(plat::Surface::kWidth) * plat::Surface::kHeight, 0)};
    std::vector<std::string> logLines;
    // Captures by reference and so writes whatever shot and logLines hold at the time of the call.
    // A failed picture does not keep the log from being written.
    auto writeOutputs = [&]() {
        bool ok = true;
        if (!shotPath.empty() && !plat::SaveBmp(shotPath, shot)) {
            std::cerr << "talvoran-headless: cannot write " << shotPath << "\n";
            ok = false;
        }
        if (!logPath.empty()) {
            std::ofstream log(logPath, std::ios::binary);
            for (const std::string& line : logLines) log << line << "\n";
            if (!log) {
                std::cerr << "talvoran-headless: cannot write " << logPath << "\n";
                ok = false;
            }
        }
        return ok;
    };
    // The result of writeOutputs is not needed here, because the exit code is 1 in either case.
    auto failBeforeRun = [&](const std::string& why) {
        std::cerr << "talvoran-headless: " << why << "\n";
        writeOutputs();
        return 1;
    };

    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) return failBeforeRun("cannot read " + scriptPath);
    std::stringstream text;
    text << in.rdbuf();
    options.scriptText = text.str();

    std::unique_ptr<plat::HeadlessPlatform> fenster;
    try {
        fenster = plat::CreateHeadlessPlatform(options);
    } catch (const std::exception& e) {
        return failBeforeRun(e.what());
    }
    if (!fenster->OpenFont()) return failBeforeRun("Liberation Mono not found");

    talvoran::KopflosErgebnis ergebnis;
    {
        // The block ends the form's life before the screen and log are read, and before the
        // platform it was built on goes away.
        talvoran::frmTalvoran form(*fenster);
        ergebnis = talvoran::KopflosLaufen(*fenster, form);
    }
    if (ergebnis.exitCode == 1) std::cerr << "talvoran-headless: " << ergebnis.grund << "\n";

    // Replaces the black picture and the empty log prepared above with the real ones.
    shot = fenster->Screen().Snapshot();
    logLines = fenster->Log();
    bool ok = writeOutputs();
    std::fprintf(stderr, "talvoran-headless: %s after %llu virtual ms\n", ergebnis.grund.c_str(),
                 static_cast<unsigned long long>(fenster->NowMs()));
    // An output that could not be written turns success into 1 but does not hide another exit code
    // from the run.
    if (!ok && ergebnis.exitCode == 0) return 1;
    return ergebnis.exitCode;
}
