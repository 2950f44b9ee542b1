#include "kernel/ProgramFonts.h"

// The system's packages bring the fonts (the Debian package depends on them).
void AddProgramFonts() {}
