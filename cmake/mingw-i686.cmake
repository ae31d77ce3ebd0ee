# 32-bit Windows build with mingw-w64: the release program, for Windows XP and later. Its
# programs cannot run on this machine's Wine (no 32-bit support), so no emulator is set.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(KESTROVA_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
