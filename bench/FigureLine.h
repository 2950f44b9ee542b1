// One line per figure in a fixed form, which bench/run gathers from every
// benchmark into its closing table:
//   figure | <what> | <Rundal> | <baseline> | <ratio> | <target>
#pragma once

#include <cstdio>
#include <string>

inline std::string FormatMilliseconds(double milliseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, milliseconds < 1 ? "%.3f ms" : "%.2f ms", milliseconds);
    return text;
}

inline std::string FormatKiB(long kib)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld KiB", kib);
    return text;
}

inline void PrintFigureLine(const std::string &what, const std::string &rundal, const std::string &baseline,
                            double ratio, const std::string &target)
{
    std::printf("figure | %s | %s | %s | %.2f | %s\n", what.c_str(), rundal.c_str(), baseline.c_str(), ratio,
                target.c_str());
    std::fflush(stdout);
}
