// The stage of the Windows end-to-end tests: kestrova.exe running in this Wine prefix, the
// prefix's Messenger data folder, and the log that the stand-in browser opener writes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::e2e {

// UTF-16 of UTF-8 text, for comparing the program's texts with the table's.
std::wstring Wide(std::string_view utf8);

// kestrova.exe started with CreateProcessW; it is ended by force if a test leaves it running.
class RunningProgram {
 public:
  RunningProgram();
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Null until the window is visible with its controls.
  HWND window() const { return window_; }
  // The control in the given place of the table (its tab order), or null.
  HWND Control(size_t tab_index) const;
  // Waits for the process to end and gives its exit code, or -1 when it goes on running.
  int WaitForExit(DWORD timeout_ms = 10000);

 private:
  PROCESS_INFORMATION process_ = {};
  HWND window_ = nullptr;
};

// The path of kestrova.exe, from the driver's command line.
void SetProgramPath(const std::wstring& path);

// A Winks folder in the current user's Messenger data, for the account folder `number`; the
// whole Messenger data folder is removed when the object goes.
class MessengerData {
 public:
  explicit MessengerData(const std::wstring& number);
  ~MessengerData();
  MessengerData(const MessengerData&) = delete;
  MessengerData& operator=(const MessengerData&) = delete;

  // Files and folders relative to the Winks folder ("Winks3\"), or to the account folder when
  // the name starts with "..\".
  void AddFile(const std::wstring& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
  void AddFolder(const std::wstring& name) const;
  bool Has(const std::wstring& name) const;
  // The Winks folder's entries (files and folders), sorted.
  std::vector<std::wstring> Entries() const;
  const std::wstring& winks() const { return winks_; }

 private:
  std::wstring messenger_;
  std::wstring winks_;
};

// The lines that the stand-in xdg-open has written so far: one address a launch.
std::vector<std::string> Launches();
// Waits until there are `count` launches, then a little longer to see that no more come.
std::vector<std::string> WaitForLaunches(size_t count);

}  // namespace kestrova::e2e
