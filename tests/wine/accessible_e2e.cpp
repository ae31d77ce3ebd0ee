// End-to-end check of what screen readers learn of kestrova.exe's controls through Active
// Accessibility, asked from this process as a screen reader asks: AccessibleObjectFromWindow,
// WindowFromAccessibleObject and IDispatch.
#include <windows.h>
#include <oleacc.h>
#include <servprov.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/wine/e2e_fixture.h"
#include "tests/wine/shown_language.h"
#include "tests/wine/window_probe.h"
#include "window/dialog_layout.h"

namespace kestrova::e2e {
namespace {

bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"); }

VARIANT Self() {
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// What a control's object answers for the control itself; a text it does not give is empty.
struct Answers {
  HRESULT found = E_FAIL;
  long role = 0, state = 0;
  std::wstring name, description, default_action, value, shortcut;
  IAccessible* object = nullptr;
};

std::wstring Take(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  SysFreeString(text);
  return taken;
}

// Asks the control's object everything but its children, and keeps the object for more.
Answers Ask(HWND control) {
  Answers answers;
  answers.found = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&answers.object));
  if (FAILED(answers.found) || !answers.object) return answers;
  IAccessible* object = answers.object;
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT number = {};
  if (SUCCEEDED(object->get_accRole(self, &number)) && number.vt == VT_I4) {
    answers.role = number.lVal;
  }
  VariantClear(&number);
  if (SUCCEEDED(object->get_accState(self, &number)) && number.vt == VT_I4) {
    answers.state = number.lVal;
  }
  VariantClear(&number);
  BSTR text = nullptr;
  if (object->get_accName(self, &text) == S_OK) answers.name = Take(text);
  text = nullptr;
  if (object->get_accDescription(self, &text) == S_OK) answers.description = Take(text);
  text = nullptr;
  if (object->get_accDefaultAction(self, &text) == S_OK) answers.default_action = Take(text);
  text = nullptr;
  if (object->get_accValue(self, &text) == S_OK) answers.value = Take(text);
  text = nullptr;
  if (object->get_accKeyboardShortcut(self, &text) == S_OK) answers.shortcut = Take(text);
  return answers;
}

std::string Narrow(const std::wstring& wide) {
  std::string text(wide.size() * 3, '\0');
  text.resize(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.c_str(),
                                                      static_cast<int>(wide.size()), text.data(),
                                                      static_cast<int>(text.size()), nullptr,
                                                      nullptr)));
  return text;
}

std::wstring WithoutAccessKey(std::wstring text) {
  if (const size_t mark = text.find(L'&'); mark != std::wstring::npos) text.erase(mark, 1);
  return text;
}

class ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    CoInitialize(nullptr);
    ASSERT_NE(program_.window(), nullptr);
    for (size_t row = 0; row < kControls.size(); ++row) {
      answers_.push_back(Ask(program_.Control(row)));
    }
  }
  // What each control's object gives, for the record: the system's differ between Wine and
  // Windows.
  void Print() const {
    for (size_t row = 0; row < kControls.size(); ++row) {
      const Answers& a = answers_[row];
      std::cout << kControls[row].name << ": role " << a.role << ", state 0x" << std::hex
                << a.state << std::dec << ", name \"" << Narrow(a.name) << "\", description \""
                << Narrow(a.description) << "\", default action \"" << Narrow(a.default_action)
                << "\", value \"" << Narrow(a.value) << "\", shortcut \"" << Narrow(a.shortcut)
                << "\"\n";
    }
  }
  void TearDown() override {
    for (Answers& a : answers_) {
      if (a.object) a.object->Release();
    }
    CoUninitialize();
  }

  RunningProgram program_;
  std::vector<Answers> answers_;
};

TEST_F(ScreenReader, TheLinkIsALinkToTheSite) {
  const Answers& link = answers_[kLink];
  ASSERT_EQ(link.found, S_OK);
  EXPECT_EQ(link.role, ROLE_SYSTEM_LINK);
  // Tab never stops on it, so it is not focusable.
  EXPECT_EQ(link.state & (STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_READONLY),
            STATE_SYSTEM_LINKED);
  EXPECT_EQ(link.name, Wide(WebSiteAddress));
  EXPECT_EQ(link.description, Shown(kControls[kLink].tooltip));
  EXPECT_EQ(link.default_action, L"Jump");
}

TEST_F(ScreenReader, TheLinksDefaultActionOpensTheSiteOnce) {
  ASSERT_NE(answers_[kLink].object, nullptr);
  const size_t before = Launches().size();
  EXPECT_EQ(answers_[kLink].object->accDoDefaultAction(Self()), S_OK);
  const std::vector<std::string> launches = WaitForLaunches(before + 1);
  ASSERT_EQ(launches.size(), before + 1);
  EXPECT_NE(launches.back().find(WebSiteAddress), std::string::npos) << launches.back();
  EXPECT_EQ(FindMessageBox(program_.window()), nullptr);
}

TEST_F(ScreenReader, TheLinksDefaultActionDoesNothingWhileABoxIsUp) {
  ASSERT_NE(answers_[kLink].object, nullptr);
  const size_t before = Launches().size();
  const HWND box = Press(program_, L"abc ");  // no such account: a box with OK
  ASSERT_NE(box, nullptr);
  EXPECT_NE(answers_[kLink].object->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(WaitForLaunches(before).size(), before) << "the site opened under the box";
  EXPECT_TRUE(Answer(box, IDOK));
  EXPECT_EQ(WaitForLaunches(before).size(), before) << "the site opened after the box";
}

// A screen reader asks beside IAccessible for the control's window (which
// WindowFromAccessibleObject needs), its children's enumeration and its services: the
// program's objects answer each that the system's standard object of the control answers.
TEST_F(ScreenReader, TheLinkAndTheTextBoxAnswerWhatTheStandardObjectAnswers) {
  const struct {
    const char* name;
    IID id;
  } interfaces[] = {{"IOleWindow", __uuidof(IOleWindow)},
                    {"IEnumVARIANT", __uuidof(IEnumVARIANT)},
                    {"IServiceProvider", __uuidof(IServiceProvider)}};
  for (const ControlIndex row : {kLink, kTextBox}) {
    const std::string name(kControls[row].name);
    IAccessible* object = answers_[row].object;
    ASSERT_NE(object, nullptr) << name;
    IAccessible* standard = nullptr;
    ASSERT_EQ(CreateStdAccessibleObject(program_.Control(row), OBJID_CLIENT,
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&standard)),
              S_OK);
    for (const auto& asked : interfaces) {
      IUnknown* theirs = nullptr;
      IUnknown* ours = nullptr;
      const bool answered =
          SUCCEEDED(standard->QueryInterface(asked.id, reinterpret_cast<void**>(&theirs)));
      EXPECT_EQ(SUCCEEDED(object->QueryInterface(asked.id, reinterpret_cast<void**>(&ours))),
                answered)
          << name << " " << asked.name;
      std::cout << name << ": the standard object " << (answered ? "answers " : "refuses ")
                << asked.name << "\n";
      if (theirs) theirs->Release();
      if (ours) ours->Release();
    }
    standard->Release();
    HWND window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(object, &window), S_OK) << name;
    EXPECT_EQ(window, program_.Control(row)) << name;
    IOleWindow* ole_window = nullptr;
    ASSERT_EQ(object->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&ole_window)),
              S_OK)
        << name;
    window = nullptr;
    EXPECT_EQ(ole_window->GetWindow(&window), S_OK) << name;
    EXPECT_EQ(window, program_.Control(row)) << name;
    ole_window->Release();
  }
}

// What IDispatch gives, by the Active Accessibility's dispatch ids, is what IAccessible gives.
TEST_F(ScreenReader, IDispatchGivesTheSameRoleAndNameAsIAccessible) {
  for (const ControlIndex row : {kLink, kTextBox}) {
    const std::string name(kControls[row].name);
    ASSERT_NE(answers_[row].object, nullptr) << name;
    IDispatch* dispatch = nullptr;
    ASSERT_EQ(answers_[row].object->QueryInterface(__uuidof(IDispatch),
                                                   reinterpret_cast<void**>(&dispatch)),
              S_OK)
        << name;
    VARIANT child = Self();
    DISPPARAMS parameters = {&child, nullptr, 1, 0};
    VARIANT role = {}, text = {};
    EXPECT_EQ(dispatch->Invoke(DISPID_ACC_ROLE, IID_NULL, LOCALE_USER_DEFAULT,
                               DISPATCH_PROPERTYGET, &parameters, &role, nullptr, nullptr),
              S_OK)
        << name;
    EXPECT_EQ(role.vt, VT_I4) << name;
    EXPECT_EQ(role.lVal, answers_[row].role) << name;
    EXPECT_EQ(dispatch->Invoke(DISPID_ACC_NAME, IID_NULL, LOCALE_USER_DEFAULT,
                               DISPATCH_PROPERTYGET, &parameters, &text, nullptr, nullptr),
              S_OK)
        << name;
    ASSERT_EQ(text.vt, VT_BSTR) << name;
    EXPECT_EQ(Take(text.bstrVal), answers_[row].name) << name;
    dispatch->Release();
  }
}

TEST_F(ScreenReader, EveryOtherControlIsNamedByItsTextOrItsLabel) {
  Print();
  // The text box by the label over it, not by the copyright line made before it.
  EXPECT_EQ(answers_[kTextBox].name, Shown(kControls[kSignIn].text));
  EXPECT_NE(answers_[kTextBox].role, ROLE_SYSTEM_LINK);
  EXPECT_EQ(answers_[kButton].name, WithoutAccessKey(Shown(kControls[kButton].text)));
  if (UnderWine()) {
    EXPECT_EQ(answers_[kButton].default_action, L"");  // Wine's standard object gives none
  } else {
    EXPECT_EQ(answers_[kButton].default_action, L"Press");
  }
  for (size_t row = 0; row < kControls.size(); ++row) {
    if (kControls[row].kind != ControlKind::kLabel) continue;
    EXPECT_EQ(answers_[row].name, Shown(kControls[row].text)) << kControls[row].name;
    EXPECT_NE(answers_[row].role, ROLE_SYSTEM_LINK) << kControls[row].name;
    EXPECT_EQ(answers_[row].default_action, L"") << kControls[row].name;
  }
}

}  // namespace
}  // namespace kestrova::e2e
