// An opaque handle to a front end's top-level window (an HWND or a GtkWindow*).
#pragma once

namespace kestrova {

using NativeWindow = void*;

}  // namespace kestrova
