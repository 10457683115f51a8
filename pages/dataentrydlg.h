/* COrvDataEntryDialog: what the two data entry dialogs share.  Every field
 * is applied when it loses the focus: a number is read only from an edit
 * the user changed, and a text that is not a number (or not a finite one)
 * shows its message and applies nothing.  The up-down controls step their
 * index field themselves, within its range.  Changing the hole value
 * offers to change the values that hold the old one. */
#ifndef ORV_PAGES_DATAENTRYDLG_H
#define ORV_PAGES_DATAENTRYDLG_H

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "pages/guarded.h"
#include "pages/pagedialog.h"

class CData;

class COrvDataEntryDialog : public COrvDialog {
public:
    explicit COrvDataEntryDialog(UINT templateId);
    /* The data object edited (borrowed), set before the dialog runs. */
    void SetData(CData* data) { m_data = data; }
    CData* Data() const { return m_data; }

protected:
    /* "%lg" of a number; an integer in base 10. */
    void ShowDouble(int id, double value);
    void ShowLong(int id, long value);
    /* False (and, for a text that is no number, its message) unless the
     * edit was changed and holds a finite number / an integer. */
    bool ReadDouble(int id, double* value);
    bool ReadLong(int id, long* value);
    /* Sets the range of an up-down control. */
    void SetUpDownRange(int id, long low, long high);
    /* Runs a change of the data object; a raised error is shown. */
    template <class F>
    bool Change(F&& f)
    {
        std::wstring failure;
        if (OrvRunGuarded(f, &failure))
            return true;
        MessageBoxText(failure, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    /* The hole value field: offers to change the old holes, then stores
     * the new hole value; the data object's IsBatched is as it was before
     * on every path.  True when the hole value changed. */
    bool ApplyHoleValue(int id);
    /* Answers an up-down's step: inside [low, high] the buddy edit gets the
     * number and its field is applied; the up-down's own change is refused. */
    LRESULT OnUpDown(const NMUPDOWN* step, int buddyId, long low, long high);
    /* The field of an edit that lost the focus. */
    virtual void ApplyField(int id) = 0;

    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    /* The up-down control and its buddy, and the range, for a step. */
    virtual bool UpDownOf(int upDownId, int* buddyId, long* low, long* high) = 0;

    CData* m_data = nullptr;
};

#endif
