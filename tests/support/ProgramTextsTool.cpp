// Prints one of the texts the program shows, for the real-window scripts,
// which cannot include the product's constants:
//   rundal_program_texts notice-not-positive
//   rundal_program_texts error-caption
//   rundal_program_texts startup-failure-caption
//   rundal_program_texts program-title FILE_NAME   (of the program so named)
//   rundal_program_texts invalid-integer TEXT
//   rundal_program_texts cycle-list N      (the two lists after a run for N,
//   rundal_program_texts statistics-list N  one line each)
#include "CycleReportFor.h"
#include "ProgramTexts.h"
#include "kernel/ProgramTitle.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

QString Lines(const std::vector<std::string> &lines)
{
    QStringList joined;
    for (const std::string &line : lines)
        joined.append(QString::fromStdString(line));
    return joined.join(u'\n');
}

} // namespace

int main(int argc, char *argv[])
{
    const char *name = argc >= 2 ? argv[1] : "";
    QString text;
    if (argc == 2 && std::strcmp(name, "notice-not-positive") == 0)
        text = kit::NoticeNotPositive();
    else if (argc == 2 && std::strcmp(name, "notice-too-large") == 0)
        text = kit::NoticeTooLarge();
    else if (argc == 2 && std::strcmp(name, "error-caption") == 0)
        text = kit::ErrorCaption;
    else if (argc == 2 && std::strcmp(name, "startup-failure-caption") == 0)
        text = kit::StartupFailureBoxCaption;
    else if (argc == 3 && std::strcmp(name, "program-title") == 0)
        text = TitleFromFileName(QString::fromLocal8Bit(argv[2]));
    else if (argc == 3 && std::strcmp(name, "invalid-integer") == 0)
        text = InvalidIntegerTextMessage(QString::fromLocal8Bit(argv[2]));
    else if (argc == 3 && std::strcmp(name, "cycle-list") == 0)
        text = Lines(kit::CycleReportFor(std::atoi(argv[2])).CycleLines);
    else if (argc == 3 && std::strcmp(name, "statistics-list") == 0)
        text = Lines(kit::CycleReportFor(std::atoi(argv[2])).StatisticsLines);
    else {
        std::fprintf(stderr, "usage: %s notice-not-positive | notice-too-large | error-caption"
                             " | startup-failure-caption | program-title FILE_NAME"
                             " | invalid-integer TEXT | cycle-list N | statistics-list N\n", argv[0]);
        return 2;
    }
    std::printf("%s\n", text.toUtf8().constData());
    return 0;
}
