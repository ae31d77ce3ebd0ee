// Starting kestrova.exe, making Messenger data in the prefix, and reading the launch log.
#include "tests/wine/e2e_fixture.h"

#include <shlobj.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace fs = std::filesystem;
namespace {

constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr wchar_t kLogPixels[] = L"LogPixels";
// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE, which the headers for Windows Vista lack.
constexpr DWORD kPerMonitorAware = static_cast<DWORD>(-3);

std::wstring& ProgramPath() {
  static std::wstring path;
  return path;
}

std::wstring AppData() {
  wchar_t path[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  return path;
}

// The log's Unix path, as the test script gives it, seen through drive Z:.
std::wstring LaunchLogPath() {
  const char* unix_path = std::getenv("KESTROVA_LAUNCH_LOG");
  if (!unix_path) return {};
  std::wstring path = L"Z:" + Wide(unix_path);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return path;
}

// Wine's own entry points for its host, looked up at run time: a Windows build has neither.
using SpawnOnHost = LONG(WINAPI*)(char* const argv[], int wait);
using UnixFileName = char*(CDECL*)(const wchar_t* path);

template <typename Function>
Function WineEntry(const wchar_t* module, const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

// Removes `folder` and all it holds, read-only, hidden and system files among them.
void RemoveTree(const std::wstring& folder) {
  std::error_code ignored;
  for (fs::recursive_directory_iterator it(folder, ignored), end; it != end;
       it.increment(ignored)) {
    SetFileAttributesW(it->path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  fs::remove_all(folder, ignored);
}

// Writes a small file at `file`, then gives it `attributes`.
void WriteWinkFile(const fs::path& file, DWORD attributes) {
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(handle, "wink", 4, &written, nullptr);
  CloseHandle(handle);
  SetFileAttributesW(file.c_str(), attributes);
}

// The names in `folder`, sorted.
std::vector<std::wstring> SortedEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    names.push_back(entry.path().filename().wstring());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string HostPath(const std::wstring& path) {
  const auto unix_file_name = WineEntry<UnixFileName>(L"kernel32.dll", "wine_get_unix_file_name");
  if (!unix_file_name) return {};
  char* host = unix_file_name(path.c_str());
  if (!host) return {};
  std::string text(host);
  HeapFree(GetProcessHeap(), 0, host);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool RunOnHost(const std::vector<std::string>& argv) {
  const auto spawn = WineEntry<SpawnOnHost>(L"ntdll.dll", "__wine_unix_spawnvp");
  if (!spawn || argv.empty()) return false;
  std::vector<std::string> copies = argv;
  std::vector<char*> pointers;
  for (std::string& argument : copies) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return spawn(pointers.data(), TRUE) == 0;  // with wait set: the program's exit status
}

ImmutableFile::ImmutableFile(const std::wstring& path) : host_path_(HostPath(path)) {
  set_ = !host_path_.empty() && RunOnHost({"chattr", "+i", host_path_});
}

ImmutableFile::~ImmutableFile() {
  if (set_) RunOnHost({"chattr", "-i", host_path_});
}

ReadOnlyMount::ReadOnlyMount(const std::wstring& folder) : host_path_(HostPath(folder)) {
  if (host_path_.empty()) return;
  mounted_ = RunOnHost({"mount", "--bind", host_path_, host_path_});
  read_only_ = mounted_ && RunOnHost({"mount", "-o", "remount,bind,ro", host_path_});
}

ReadOnlyMount::~ReadOnlyMount() {
  // Lazily: a handle still open in the folder must not keep the mount.
  if (mounted_) RunOnHost({"umount", "-l", host_path_});
}

HostLink::HostLink(const std::wstring& target, const std::wstring& link)
    : host_path_(HostPath(link)) {
  const std::string host_target = HostPath(target);
  made_ = !host_path_.empty() && !host_target.empty() &&
          RunOnHost({"ln", "-s", host_target, host_path_});
}

HostLink::~HostLink() {
  if (made_) RunOnHost({"rm", "-f", host_path_});
}

std::wstring Wide(std::string_view utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
      static_cast<int>(wide.size()))));
  return wide;
}

void SetProgramPath(const std::wstring& path) { ProgramPath() = path; }

RunningProgram::RunningProgram() {
  std::wstring command_line = L"\"" + ProgramPath() + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessW(ProgramPath().c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process_)) {
    return;
  }
  const std::wstring caption = Wide(kCaption);
  WaitFor([&] {
    window_ = FindMainWindow(process_.dwProcessId, caption);
    return window_ && Children(window_).size() >= kControls.size();
  });
  if (window_ && Children(window_).size() < kControls.size()) window_ = nullptr;
}

RunningProgram::~RunningProgram() {
  if (!process_.hProcess) return;
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 1);
    WaitForSingleObject(process_.hProcess, 5000);
  }
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

HWND RunningProgram::Control(size_t tab_index) const {
  const std::vector<HWND> children = Children(window_);
  return tab_index < children.size() ? children[tab_index] : nullptr;
}

int RunningProgram::WaitForExit(DWORD timeout_ms) {
  if (WaitForSingleObject(process_.hProcess, timeout_ms) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<int>(code);
}

void Type(HWND edit, const std::wstring& text) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, 5000, &ignored);
}

HWND WaitForBox(HWND owner) {
  HWND box = nullptr;
  WaitFor([&] { return (box = FindMessageBox(owner)) && GetDlgItem(box, 0xFFFF); });
  return box;
}

bool Answer(HWND box, int id) {
  const HWND button = GetDlgItem(box, id);
  if (!button) return false;
  Click(button);
  return WaitFor([&] { return !IsWindow(box); });
}

HWND Press(const RunningProgram& program, const std::wstring& sign_in_name) {
  Type(program.Control(kTextBox), sign_in_name);
  Click(program.Control(kButton));
  return WaitForBox(program.window());
}

MessengerData::MessengerData(const std::wstring& number)
    : messenger_(AppData() + L"\\Microsoft\\MSN Messenger\\"),
      winks_(messenger_ + number + L"\\Winks3\\") {
  fs::create_directories(winks_);
}

MessengerData::~MessengerData() { RemoveTree(messenger_); }

void MessengerData::AddFile(const std::wstring& name, DWORD attributes) const {
  const fs::path file = fs::path(winks_ + name).lexically_normal();
  fs::create_directories(file.parent_path());
  WriteWinkFile(file, attributes);
}

void MessengerData::AddFolder(const std::wstring& name) const {
  fs::create_directories(fs::path(winks_ + name).lexically_normal());
}

bool MessengerData::Has(const std::wstring& name) const {
  const fs::path path = fs::path(winks_ + name).lexically_normal();
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::wstring> MessengerData::Entries() const {
  return SortedEntries(winks_);
}

LiveMessengerData::LiveMessengerData(const std::wstring& sign_in_name) {
  wchar_t local[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, local);
  account_ = std::wstring(local) + L"\\Microsoft\\Messenger\\" + sign_in_name + L"\\";
  winks_ = account_ + L"ObjectStore\\Winks3\\";
  fs::create_directories(winks_);
}

LiveMessengerData::~LiveMessengerData() { RemoveTree(account_); }

void LiveMessengerData::AddFile(const std::wstring& name, DWORD attributes) const {
  const fs::path file = fs::path(winks_ + name);
  WriteWinkFile(file, attributes);
}

void LiveMessengerData::AddWink(const std::wstring& base_name) const {
  for (const wchar_t* part : {L".dt2", L".id2", L".png"}) AddFile(base_name + part);
}

std::vector<std::wstring> LiveMessengerData::Entries() const {
  return SortedEntries(winks_);
}

std::vector<std::string> Launches() {
  std::vector<std::string> lines;
  const HANDLE log = CreateFileW(LaunchLogPath().c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
  if (log == INVALID_HANDLE_VALUE) return lines;
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(log, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    text.append(buffer, read);
  }
  CloseHandle(log);
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::vector<std::string> WaitForLaunches(size_t count) {
  WaitFor([&] { return Launches().size() >= count; }, 15000);
  // A launch goes explorer.exe -> winebrowser -> xdg-open; one too many would come as late.
  WaitFor([&] { return Launches().size() > count; }, 1500);
  return Launches();
}

ScreenDpi::ScreenDpi() {
  DWORD size = sizeof old_;
  had_old_ = RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, RRF_RT_REG_DWORD, nullptr,
                          &old_, &size) == ERROR_SUCCESS;
}

ScreenDpi::~ScreenDpi() {
  if (had_old_) {
    Set(old_);
  } else {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels);
  }
}

bool ScreenDpi::Set(DWORD dpi) {
  return RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, kLogPixels, REG_DWORD, &dpi,
                         sizeof dpi) == ERROR_SUCCESS;
}

void SeeWindowsInTheirOwnPixels() {
  using SetContext = HANDLE(WINAPI*)(HANDLE);
  if (const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")))) {
    set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(kPerMonitorAware)));
  }
}

}  // namespace kestrova::e2e
