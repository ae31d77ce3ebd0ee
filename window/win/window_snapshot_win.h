// The window's picture on request of another program, such as the end-to-end tests, which
// cannot read a window's pixels where there is no screen (Wine's null display driver).
#pragma once

#include <windows.h>

#include <string>

namespace kestrova::win {

// The message that asks for a snapshot; the same number in every process of the session.
UINT SnapshotMessage();

// The name of the shared memory that a snapshot of process `pid` is written to.
std::wstring SnapshotMemoryName(DWORD pid);

// Paints `window`'s client area and its children into the shared memory named for this
// process, as 32-bit top-down rows of the client area's width, when another program has made
// that memory large enough. False, with nothing written, otherwise.
bool WriteSnapshot(HWND window);

}  // namespace kestrova::win
