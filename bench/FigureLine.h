// One line per figure in a fixed form, which bench/run gathers from every
// benchmark into its closing table:
//   figure | <what> | <Rundal> | <baseline> | <ratio> | <target> | <kind>
// A figure is one a user feels (a wait or the memory taken), whose target is
// the floor of the work plus 10 %, or an alarm: a part measured alone against
// a hand-tuned baseline, whose target only catches a regression.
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

enum class TFigureKind { UserFelt, Alarm };

// The target of every figure a user feels.
inline constexpr const char *UserFeltTarget = "1.10";

inline void PrintFigureLine(const std::string &what, const std::string &rundal, const std::string &baseline,
                            double ratio, const std::string &target, TFigureKind kind)
{
    std::printf("figure | %s | %s | %s | %.2f | %s | %s\n", what.c_str(), rundal.c_str(), baseline.c_str(), ratio,
                target.c_str(), kind == TFigureKind::UserFelt ? "user feels" : "alarm");
    std::fflush(stdout);
}
