// The standard accessible object of a control with some of its answers replaced.
#include "window/win/accessible_objects.h"

#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "platform/text/wide_text_win.h"

namespace kestrova::win {
namespace {

// The answers that differ from the standard object's; an empty or zero one is the standard's.
struct Answers {
  long role = 0;
  long added_states = 0;
  long removed_states = 0;
  std::wstring name;
  std::wstring description;
  std::wstring default_action;
  bool clicks = false;  // the default action clicks the control, as the mouse does
};

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocString(text.c_str());
  return *out ? S_OK : E_OUTOFMEMORY;
}

// An IAccessible that passes every call to the control's standard object except the answers
// it was given. Its window holds one reference until it is destroyed.
class AccessibleControl final : public IAccessible {
 public:
  AccessibleControl(HWND control, IAccessible* standard, Answers answers)
      : control_(control), standard_(standard), answers_(std::move(answers)) {}
  AccessibleControl(const AccessibleControl&) = delete;
  AccessibleControl& operator=(const AccessibleControl&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      standard_->Release();
      delete this;
    }
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong_argument) override {
    return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                             wrong_argument);
  }

  // IAccessible: the answers given, for the control itself; the standard object's otherwise.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (IsSelf(child) && !answers_.name.empty()) return Text(answers_.name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (IsSelf(child) && !answers_.description.empty()) {
      return Text(answers_.description, description);
    }
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (IsSelf(child) && !answers_.default_action.empty()) {
      return Text(answers_.default_action, action);
    }
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child) || !answers_.role) return standard_->get_accRole(child, role);
    if (!role) return E_POINTER;
    role->vt = VT_I4;
    role->lVal = answers_.role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT result = standard_->get_accState(child, state);
    if (!IsSelf(child) || FAILED(result)) return result;
    if (!answers_.added_states && !answers_.removed_states) return result;
    if (state->vt != VT_I4) {
      VariantClear(state);
      state->vt = VT_I4;
      state->lVal = 0;
    }
    state->lVal = (state->lVal & ~answers_.removed_states) | answers_.added_states;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!IsSelf(child) || !answers_.clicks) return standard_->accDoDefaultAction(child);
    if (!IsWindow(control_)) return E_FAIL;
    // The road a click takes: the notification that the control sends its parent.
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(control_), STN_CLICKED);
    return PostMessageW(GetParent(control_), WM_COMMAND, command,
                        reinterpret_cast<LPARAM>(control_))
               ? S_OK
               : E_FAIL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return standard_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return standard_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return standard_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return standard_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  ~AccessibleControl() = default;

  HWND control_;
  IAccessible* standard_;
  Answers answers_;
  ULONG references_ = 1;
};

LRESULT CALLBACK AnswerGetObject(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                 UINT_PTR, DWORD_PTR data) {
  auto* object = reinterpret_cast<AccessibleControl*>(data);
  // The object id arrives as a 32-bit value, sign and all.
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lparam)) == OBJID_CLIENT) {
    return LresultFromObject(__uuidof(IAccessible), wparam, object);
  }
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, AnswerGetObject, 0);
    object->Release();
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

// Gives `control` the standard object with `answers` in place of its own; where the system
// makes no standard object, the control keeps answering as it did.
void Serve(HWND control, Answers answers) {
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(control, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard)))) {
    return;
  }
  auto* object = new AccessibleControl(control, standard, std::move(answers));
  if (!SetWindowSubclass(control, AnswerGetObject, 0, reinterpret_cast<DWORD_PTR>(object))) {
    object->Release();
  }
}

}  // namespace

void ServeAccessibleObjects(const DialogControls& dialog) {
  // Objects handed to another process are marshalled through COM; S_FALSE when already joined.
  CoInitialize(nullptr);

  const ControlEntry& link = kControls[kLink];
  Answers link_answers;
  link_answers.role = ROLE_SYSTEM_LINK;
  link_answers.added_states = STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
  link_answers.removed_states = STATE_SYSTEM_READONLY;  // a static text's
  link_answers.name = Widen(ShownText(link));
  link_answers.description = Widen(ShownTooltip(link));
  link_answers.default_action = L"Jump";
  link_answers.clicks = true;
  Serve(dialog.Control(kLink), std::move(link_answers));

  Answers text_box_answers;
  text_box_answers.name = Widen(ShownText(kControls[kSignIn]));
  Serve(dialog.Control(kTextBox), std::move(text_box_answers));
}

}  // namespace kestrova::win
