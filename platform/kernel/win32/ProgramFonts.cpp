#include "kernel/ProgramFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Windows has none of the stand-ins for the layout font, so they come with the
// program, in the folder "fonts" beside it.
void AddProgramFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
