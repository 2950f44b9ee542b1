/*
 * Derives the title from the executable's file name: "DEMO.V2.exe" is cut at its first dot to
 * "DEMO", then becomes "Demo".
 */
#include "kernel/ProgramTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ProgramFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString TitleFromFileName(const QString &fileName)
{
    const QString stem = fileName.section(u'.', 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}
