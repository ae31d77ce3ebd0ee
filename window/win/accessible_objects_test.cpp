#include "window/win/accessible_objects.h"

#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

namespace kestrova::win {
namespace {

VARIANT Self() {
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// A stand-in for the system's standard object of a static control, saying what Windows' own
// says of one and Wine's never does: it is read-only. It answers IOleWindow, as the system's
// does, and no other interface beside IAccessible.
class StaticTextObject final : public IAccessible, public IOleWindow {
 public:
  StaticTextObject(HWND window, long state) : window_(window), state_(state) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (id == __uuidof(IOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  ULONG references() const { return references_; }

  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    *window = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT, VARIANT* role) override {
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_STATICTEXT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT, VARIANT* state) override {
    state->vt = VT_I4;
    state->lVal = state_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT, BSTR* name) override {
    *name = SysAllocString(L"https://kestrova.example");
    return S_OK;
  }

  // Nothing else is asked of it here.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR*, VARIANT, long*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accLocation(long*, long*, long*, long*, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accHitTest(long, long, VARIANT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  HWND window_;
  long state_;
  ULONG references_ = 1;
};

// A window with a static control in it, which counts the clicks the control reports.
class LinkWindow {
 public:
  LinkWindow() {
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = Procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"AccessibleObjectsTest";
    RegisterClassW(&window_class);
    window_ = CreateWindowW(L"AccessibleObjectsTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                            nullptr, nullptr, window_class.hInstance, nullptr);
    link_ = CreateWindowW(L"STATIC", L"https://kestrova.example", WS_CHILD | SS_NOTIFY, 0, 0,
                          150, 20, window_, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    clicks_ = 0;
  }
  ~LinkWindow() { DestroyWindow(window_); }

  HWND window() const { return window_; }
  HWND link() const { return link_; }
  // The clicks on the link that have arrived once every message waiting has been handled.
  static int Clicks() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    return clicks_;
  }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_COMMAND && LOWORD(wparam) == 7 && HIWORD(wparam) == STN_CLICKED) ++clicks_;
    return DefWindowProcW(window, message, wparam, lparam);
  }

  static inline int clicks_ = 0;
  HWND window_ = nullptr;
  HWND link_ = nullptr;
};

TEST(LinkObject, IsALinkThatNeitherTakesTheFocusNorIsReadOnly) {
  // What standard objects say of a static text: Windows' read-only, Wine's focusable.
  for (const long standard_state :
       {long{STATE_SYSTEM_READONLY}, long{STATE_SYSTEM_FOCUSABLE},
        long{STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_INVISIBLE}}) {
    LinkWindow window;
    StaticTextObject standard(window.link(), standard_state);
    IAccessible* link = LinkObject(window.link(), &standard);
    VARIANT role = {}, state = {};
    ASSERT_EQ(link->get_accRole(Self(), &role), S_OK);
    ASSERT_EQ(link->get_accState(Self(), &state), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LINK);
    ASSERT_EQ(state.vt, VT_I4);
    EXPECT_EQ(state.lVal, (standard_state & STATE_SYSTEM_INVISIBLE) | STATE_SYSTEM_LINKED)
        << std::hex << standard_state;
    link->Release();
    EXPECT_EQ(standard.references(), 0u) << "the link's object keeps the standard object";
  }
}

TEST(LinkObject, ItsDefaultActionClicksOnlyWhileTheWindowIsEnabled) {
  LinkWindow window;
  StaticTextObject standard(window.link(), STATE_SYSTEM_READONLY);
  IAccessible* link = LinkObject(window.link(), &standard);
  EXPECT_EQ(link->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(LinkWindow::Clicks(), 1);
  // As while a box is up.
  EnableWindow(window.window(), FALSE);
  EXPECT_TRUE(FAILED(link->accDoDefaultAction(Self())));
  EXPECT_EQ(LinkWindow::Clicks(), 1);
  EnableWindow(window.window(), TRUE);
  EXPECT_EQ(link->accDoDefaultAction(Self()), S_OK);
  EXPECT_EQ(LinkWindow::Clicks(), 2);
  link->Release();
}

// The interfaces that the standard object answers, and only those; IDispatch with the object's
// own answers.
TEST(LinkObject, AnswersAsTheStandardObjectDoesAndIDispatchAsItself) {
  LinkWindow window;
  StaticTextObject standard(window.link(), STATE_SYSTEM_READONLY);
  IAccessible* link = LinkObject(window.link(), &standard);

  IOleWindow* ole_window = nullptr;
  ASSERT_EQ(link->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&ole_window)),
            S_OK);
  HWND answered = nullptr;
  EXPECT_EQ(ole_window->GetWindow(&answered), S_OK);
  EXPECT_EQ(answered, window.link());
  ole_window->Release();
  void* refused = nullptr;
  EXPECT_EQ(link->QueryInterface(__uuidof(IEnumVARIANT), &refused), E_NOINTERFACE);
  EXPECT_EQ(link->QueryInterface(__uuidof(IServiceProvider), &refused), E_NOINTERFACE);

  IDispatch* dispatch = nullptr;
  ASSERT_EQ(link->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch)), S_OK);
  VARIANT child = Self();
  DISPPARAMS parameters = {&child, nullptr, 1, 0};
  VARIANT role = {};
  ASSERT_EQ(dispatch->Invoke(DISPID_ACC_ROLE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                             &parameters, &role, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_LINK);
  dispatch->Release();
  link->Release();
}

}  // namespace
}  // namespace kestrova::win
