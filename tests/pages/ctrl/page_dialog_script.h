// page_dialog_script.h -- the modal things a page runs, scripted through
// the page seams: the add dialogs (DoModalDialog answers with the values a
// test sets), the file dialogs (the names they give and the filter and
// initial name they were asked with), and the user making a tree item
// current.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "pages/addchartlabel.h"
#include "pages/addcontourlevel.h"
#include "pages/addlabel.h"
#include "pages/attachmethod.h"
#include "pages/kitcontrols.h"
#include "pages/pageseams.h"
#include "pages/tree.h"

// Answers the add dialogs a page runs; any other dialog runs as it would.
struct DialogScript {
    INT_PTR answer = IDOK;
    double levelValue = 0;
    std::wstring labelText;
    long attachMethod = 0, pixelX = 0, pixelY = 0, row = 0, column = 0;
    double dataX = 0, dataY = 0, dataZ = 0;
    int asked = 0;
    long methodShown = -1;  // the method the attach dialog was opened with

    static DialogScript*& current()
    {
        static DialogScript* s = nullptr;
        return s;
    }
    static INT_PTR Run(COrvPageDialog* dialog, HWND owner)
    {
        DialogScript* s = current();
        if (auto* d = dynamic_cast<CAddContourLevelDialog*>(dialog)) {
            s->asked++;
            if (s->answer == IDOK)
                d->m_value = s->levelValue;
            return s->answer;
        }
        if (auto* d = dynamic_cast<CAddLabelDialog*>(dialog)) {
            s->asked++;
            if (s->answer == IDOK)
                d->m_text = s->labelText;
            return s->answer;
        }
        if (auto* d = dynamic_cast<CAddChartLabelDialog*>(dialog)) {
            s->asked++;
            if (s->answer == IDOK)
                d->m_text = s->labelText;
            return s->answer;
        }
        if (auto* d = dynamic_cast<CAttachMethodDialog*>(dialog)) {
            s->asked++;
            s->methodShown = d->m_method;
            if (s->answer == IDOK) {
                d->m_method = s->attachMethod;
                d->m_pixelX = s->pixelX;
                d->m_pixelY = s->pixelY;
                d->m_dataX = s->dataX;
                d->m_dataY = s->dataY;
                d->m_dataZ = s->dataZ;
                d->m_row = s->row;
                d->m_column = s->column;
            }
            return s->answer;
        }
        return dialog ? dialog->DoModal(owner) : IDCANCEL;
    }
    DialogScript()
    {
        current() = this;
        OrvPageSeams s = OrvGetPageSeams();
        s.doModal = Run;
        old_ = OrvSetPageSeams(s);
    }
    ~DialogScript()
    {
        OrvSetPageSeams(old_);
        current() = nullptr;
    }

private:
    OrvPageSeams old_;
};

// What the page asked of the file dialogs, and what they answer.
struct FileDialogScript {
    BOOL answer = TRUE;
    std::wstring open, save;  // the names the dialogs give
    DWORD filterIndex = 1;
    std::wstring initial, filter;

    static FileDialogScript*& current()
    {
        static FileDialogScript* s = nullptr;
        return s;
    }
    static BOOL Answer(OPENFILENAMEW* ofn, bool save)
    {
        FileDialogScript* s = current();
        s->initial = ofn->lpstrFile ? ofn->lpstrFile : L"";
        s->filter.clear();
        for (const wchar_t* f = ofn->lpstrFilter; f && (*f || f[1]); ++f)
            s->filter += *f ? *f : L'|';
        if (!s->answer)
            return FALSE;
        lstrcpynW(ofn->lpstrFile, (save ? s->save : s->open).c_str(), ofn->nMaxFile);
        ofn->nFilterIndex = s->filterIndex;
        return TRUE;
    }
    FileDialogScript()
    {
        current() = this;
        OrvPageSeams s = OrvGetPageSeams();
        s.getOpenFileName = [](OPENFILENAMEW* ofn) { return Answer(ofn, false); };
        s.getSaveFileName = [](OPENFILENAMEW* ofn) { return Answer(ofn, true); };
        old_ = OrvSetPageSeams(s);
    }
    ~FileDialogScript()
    {
        OrvSetPageSeams(old_);
        current() = nullptr;
    }

private:
    OrvPageSeams old_;
};

// The user makes tree item `item` current: the tree's current item, then
// the selection change its page is told of.
inline void SelectTreeItem(COrvTree& tree, HWND page, int treeId, int item)
{
    tree.SetCurrentItem(item);
    NMTREEVIEWW nm = {};
    nm.hdr.hwndFrom = tree.GetSafeHwnd();
    nm.hdr.idFrom = treeId;
    nm.hdr.code = (UINT)ORV_TREEN_SELCHANGED;
    nm.itemNew.lParam = item;
    SendMessageW(page, WM_NOTIFY, treeId, (LPARAM)&nm);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
