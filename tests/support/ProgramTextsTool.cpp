// Prints one of the texts the program shows, for the real-window scripts,
// which cannot include the product's constants:
//   rundal_program_texts notice-not-positive
//   rundal_program_texts invalid-integer TEXT
#include "ProgramTexts.h"

#include <QString>

#include <cstdio>
#include <cstring>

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
    else if (argc == 3 && std::strcmp(name, "invalid-integer") == 0)
        text = InvalidIntegerTextMessage(QString::fromLocal8Bit(argv[2]));
    else {
        std::fprintf(stderr, "usage: %s notice-not-positive | notice-too-large | error-caption"
                             " | invalid-integer TEXT\n", argv[0]);
        return 2;
    }
    std::printf("%s\n", text.toUtf8().constData());
    return 0;
}
