/* COrvDialog: the small modal dialogs the pages run (the add dialogs and
 * their kin).  A page creates one on the stack, fills its fields, runs it
 * through its DoModalDialog and reads the fields back after IDOK.
 *
 * The fields are exchanged with the dialog's controls by DoDataExchange:
 * loading when the dialog opens, saving when OK is pressed.  A text that is
 * not a number shows "Please enter an integer." or "Please enter a
 * number." (a value that is not finite "Value is not within allowable
 * range."), gives the control the focus with its text selected and keeps
 * the dialog open.  The boxes go through the pages' message box seam.
 *
 * The same dialog can be created modeless (Create): ending it then
 * destroys its window and keeps the result, so that a test can drive the
 * very template a page runs modally. */
#ifndef ORV_PAGES_PAGEDIALOG_H
#define ORV_PAGES_PAGEDIALOG_H

#include <windows.h>

#include <string>

#include "pages/family_util.h"
#include "pages/pageseams.h"

/* One exchange between a dialog's fields and its controls. */
class COrvDataExchange {
public:
    COrvDataExchange(HWND dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}
    HWND Dialog() const { return m_dialog; }
    bool IsSaving() const { return m_saving; }
    /* A control's text did not convert: the box is shown and the exchange stops. */
    bool Failed() const { return m_failed; }
    void Fail(int controlId, UINT stringId);

private:
    HWND m_dialog;
    bool m_saving;
    bool m_failed = false;
};

/* Text of a dialog control. */
inline std::wstring OrvDialogItemText(HWND dialog, int id)
{
    return orv_family::ControlText(dialog, id);
}

/* Field exchange with an edit (nothing once the exchange failed). */
void OrvExchangeText(COrvDataExchange* dx, int id, long& value);
void OrvExchangeText(COrvDataExchange* dx, int id, double& value);
void OrvExchangeText(COrvDataExchange* dx, int id, std::wstring& value);

class COrvDialog : public COrvPageDialog {
public:
    explicit COrvDialog(UINT templateId) : m_templateId(templateId) {}
    ~COrvDialog() override;
    COrvDialog(const COrvDialog&) = delete;
    COrvDialog& operator=(const COrvDialog&) = delete;

    INT_PTR DoModal(HWND owner) override;
    /* The dialog as a modeless window, shown unless `show` is false (null
     * when it cannot be made). */
    HWND Create(HWND owner, bool show = true);
    HWND GetSafeHwnd() const { return m_hwnd; }
    HWND Item(int id) const { return GetDlgItem(m_hwnd, id); }
    UINT TemplateId() const { return m_templateId; }
    /* How the dialog ended: IDOK, IDCANCEL, or 0 while it runs. */
    INT_PTR Result() const { return m_result; }
    bool IsEnded() const { return m_ended; }
    /* Ends the dialog with a result (a modeless one is destroyed). */
    void EndDialog(INT_PTR result);
    /* A message box owned by the dialog, through the pages' seam. */
    int MessageBoxId(UINT stringId, UINT type);
    int MessageBoxText(const std::wstring& text, UINT type);
    /* Exchanges all fields; false when a control's text did not convert. */
    bool UpdateData(bool saving);

protected:
    /* Loads the fields into the controls; true lets the dialog manager set the focus. */
    virtual bool OnInitDialog();
    virtual void DoDataExchange(COrvDataExchange* dx) { (void)dx; }
    virtual bool OnCommand(WORD id, WORD code, HWND control);
    virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    virtual void OnDestroy() {}
    /* OK: saves the fields and ends with IDOK, unless a field did not convert. */
    virtual void OnOK();
    virtual void OnCancel();

private:
    void Start(bool modal);
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    INT_PTR Route(UINT message, WPARAM wparam, LPARAM lparam);

    UINT m_templateId;
    HWND m_hwnd = nullptr;
    bool m_modal = false;
    bool m_ended = false;
    INT_PTR m_result = 0;
};

#endif
