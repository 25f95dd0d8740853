// ironshift: the game's executable.
#include "app/App.h"
#include "app/CommandLine.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::ParseCommandLine(args);
    // Tested before help, so "--help --bogus" prints the error and usage to stderr and returns 2,
    // while plain --help prints to stdout and returns 0.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ironshift: %s\n\n%s", parsed.error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }
    return app::RunApp(parsed.options);
}
