// The program title: derived from the running program's file name.
#pragma once

#include <QString>

// The running program's file name without its folder.
QString ProgramFileName();

// A file name cut at its first ".", every letter after the first in lower
// case: "CYCLES.V2" gives "Cycles".
QString TitleFromFileName(const QString &fileName);
