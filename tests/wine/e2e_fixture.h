// The stage of the Windows end-to-end tests: kestrova.exe running in this Wine prefix, the
// prefix's Messenger data folder, and the log that the stand-in browser opener writes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kestrova::e2e {

// The account folder of the sign-in name "abc".
inline constexpr wchar_t kAbcNumber[] = L"999494";

// The program's boxes, in English.
inline constexpr wchar_t kNotFound[] = L"That account could not be found on this computer!";
inline constexpr wchar_t kStraySpace[] = L"The sign-in name begins or ends with a space.";
inline constexpr wchar_t kNoWinks[] = L"No Winks exist for this user!";
inline constexpr wchar_t kDeleted[] = L"Winks deleted!\r\nYou should now restart MSN Messenger.";

inline std::wstring Confirmation(int shown) {
  return L"There are " + std::to_wstring(shown) +
         L" Winks for that user.\r\nWould you like to delete all of them? (This includes the "
         L"default MSN Messenger Winks)";
}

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
  // The process, for what only another process can do to it.
  HANDLE process() const { return process_.hProcess; }
  DWORD id() const { return process_.dwProcessId; }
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

// Replaces the text of a text box, as typing over it would.
void Type(HWND edit, const std::wstring& text);
// The message box that `owner` shows, once it is up with its text; null when none comes.
HWND WaitForBox(HWND owner);
// Presses a button of a message box and waits for the box to go.
bool Answer(HWND box, int id);
// Types `sign_in_name`, presses Delete Winks and gives the box that answers.
HWND Press(const RunningProgram& program, const std::wstring& sign_in_name);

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

// Windows Live Messenger's Winks folder in the current user's local application data, for
// the account folder `sign_in_name`; that account folder is removed when the object goes.
class LiveMessengerData {
 public:
  explicit LiveMessengerData(const std::wstring& sign_in_name);
  ~LiveMessengerData();
  LiveMessengerData(const LiveMessengerData&) = delete;
  LiveMessengerData& operator=(const LiveMessengerData&) = delete;

  // A file relative to the Winks folder ("ObjectStore\Winks3\"); the three parts of a Wink.
  void AddFile(const std::wstring& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL) const;
  void AddWink(const std::wstring& base_name) const;
  // The Winks folder's entries (files and folders), sorted.
  std::vector<std::wstring> Entries() const;
  // The Winks folder as Windows names it, ending with a backslash.
  const std::wstring& winks() const { return winks_; }

 private:
  std::wstring account_;
  std::wstring winks_;
};

// The host's path of a path in the prefix, by Wine's own mapping; empty when not under Wine.
std::string HostPath(const std::wstring& path);
// Runs a program of the host (Linux, under Wine) with this argument vector, without a shell,
// and waits for it: true when it exits with 0; false too when not under Wine.
bool RunOnHost(const std::vector<std::string>& argv);

// A file made immutable on the host (chattr +i) for the object's life: the host then refuses
// to delete it, even as root, though Wine's DeleteFileW says it went.
class ImmutableFile {
 public:
  explicit ImmutableFile(const std::wstring& path);
  ~ImmutableFile();
  ImmutableFile(const ImmutableFile&) = delete;
  ImmutableFile& operator=(const ImmutableFile&) = delete;
  bool set() const { return set_; }

 private:
  std::string host_path_;
  bool set_ = false;
};

// A folder mounted again on itself, read-only, for the object's life (mount --bind, then a
// read-only remount; needs root). Unmounted even when the test fails.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const std::wstring& folder);
  ~ReadOnlyMount();
  ReadOnlyMount(const ReadOnlyMount&) = delete;
  ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;
  bool set() const { return read_only_; }

 private:
  std::string host_path_;
  bool mounted_ = false;
  bool read_only_ = false;
};

// A symbolic link made on the host for the object's life, pointing at `target`; removed as
// a link afterwards, never followed.
class HostLink {
 public:
  HostLink(const std::wstring& target, const std::wstring& link);
  ~HostLink();
  HostLink(const HostLink&) = delete;
  HostLink& operator=(const HostLink&) = delete;
  bool made() const { return made_; }

 private:
  std::string host_path_;
  bool made_ = false;
};

// The prefix's screen resolution, which programs read as they start (LogPixels); the old
// setting comes back when the object goes.
class ScreenDpi {
 public:
  ScreenDpi();
  ~ScreenDpi();
  ScreenDpi(const ScreenDpi&) = delete;
  ScreenDpi& operator=(const ScreenDpi&) = delete;

  // The resolution of the programs started from now on.
  static bool Set(DWORD dpi);

 private:
  DWORD old_ = 0;
  bool had_old_ = false;
};

// Makes this thread see other programs' windows in their own pixels, whatever the screen's
// resolution: without it, Wine scales their places to this driver's 96 dots per inch.
void SeeWindowsInTheirOwnPixels();

// The lines that the stand-in xdg-open has written so far: one address a launch.
std::vector<std::string> Launches();
// Waits until there are `count` launches, then a little longer for one more, which ends the wait.
std::vector<std::string> WaitForLaunches(size_t count);

}  // namespace kestrova::e2e
