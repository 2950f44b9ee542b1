// Fonts that come with the program itself rather than with the system.
#pragma once

// Makes the fonts shipped beside the program known to Qt, before the layout
// font's stand-in is chosen (TLayoutFonts).
void AddProgramFonts();
