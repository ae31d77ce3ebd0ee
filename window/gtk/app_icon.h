// The application icon, built into the program so that it shows even when run from the build
// folder.
#pragma once

namespace kestrova::gtk {

// Makes the built-in 16, 32 and 48 pixel icon every window's default icon.
void SetDefaultWindowIcon();

}  // namespace kestrova::gtk
