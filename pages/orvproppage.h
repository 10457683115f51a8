/* COrvOlePropertyPage: the base of every property page of the control.
 *
 * It finds the control the page edits (only through the control's private
 * page interface, see pagecontrol.h), registers the open page with it,
 * keeps the property frame where the user left it, shows groups of controls
 * per tab, parses numbers typed into edits and shows their errors after the
 * focus has moved, edits colours, gives help for the visible tab, and makes
 * the page dirty once anything was committed.  Every commit handler a page
 * routes through its route table runs inside one guard: an error raised by
 * a property setter is shown as a deferred message and the handler's editor
 * family is loaded again.
 *
 * A page class gives its dialog template and caption, and implements
 * GetPageClassID, AttachTabs, BindObjects, BuildTabs and ShowTab.
 */
#ifndef ORV_PAGES_ORVPROPPAGE_H
#define ORV_PAGES_ORVPROPPAGE_H

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <new>
#include <string>
#include <vector>

#include "classlib/exceptions.h"
#include "classlib/proppage.h"
#include "pages/fontsample.h"
#include "pages/pagecontrol.h"
#include "pages/pageids.h"
#include "pages/pageseams.h"
#include "pages/pageutil.h"
#include "pages/tabbody.h"
#include "pages/tabs.h"
#include "pages/tree.h"

/* Private messages of the deferred error display. */
const UINT ORV_WM_POST_ERROR_ID = 2025;    /* wParam string id, lParam control id */
const UINT ORV_WM_POST_ERROR_TEXT = 2026;  /* wParam key of the kept text, lParam control id */

/* Controls whose typing marks the control's pages modified, and which the
 * class layer's own modified tracking ignores. */
const UINT ORV_PAGE_FIRST_TRACKED_ID = 146;
const UINT ORV_PAGE_LAST_TRACKED_ID = 552;

/* The longest error text a deferred message carries. */
const size_t ORV_MAX_POSTED_TEXT = 255;

/* The editor families; a failed commit reloads its family. */
enum OrvPageFamily {
    ORV_FAMILY_NONE = 0,
    ORV_FAMILY_BORDER,
    ORV_FAMILY_FONT,
    ORV_FAMILY_INTERIOR,
    ORV_FAMILY_LABEL,
    ORV_FAMILY_LOCATION,
    ORV_FAMILY_IMAGE,
    ORV_FAMILY_LINESTYLE,
    ORV_FAMILY_SYMBOLSTYLE,
    ORV_FAMILY_COUNT
};

/* A page's own controls of its current tab: a failed commit there
 * reselects the tab, which loads them again. */
const int ORV_FAMILY_PAGE_TAB = 100;

/* Swatch ids whose colour the page itself holds. */
const UINT ORV_SWATCH_PAGE_COLOR_1 = 278;
const UINT ORV_SWATCH_PAGE_COLOR_2 = 325;

class COrvOlePropertyPage;
class CBorder;
class CFillStyle;
class CInterior;
class CLabel;
class CLineStyle;
class CLocation;
class COrvFont;
class CSymbolStyle;

/* One entry of a page's route table: a control's notification and the
 * handler it runs (a member of the page base or, cast, of the page class). */
struct OrvPageRoute {
    WORD id;
    WORD code;
    void (COrvOlePropertyPage::*handler)();
    int family;
};

class COrvOlePropertyPage : public COlePropertyPage {
public:
    COrvOlePropertyPage(UINT templateId, UINT captionId);
    ~COrvOlePropertyPage() override;

    /* One tab of a page: its kind (the tab's data), caption and the
     * chart-editor element that must be shown at run time for it. */
    struct TabDef {
        DWORD kind;
        UINT captionId;
        long element;
    };

    /* The control the page edits, or null (no reference added). */
    IOrvPageControl* GetControl() const { return m_control; }
    COrvTabs* GetTabs() const { return m_tabs; }
    COrvTree* GetTree() const { return m_tree; }
    const std::wstring& Caption(int index) const { return m_captions[index]; }
    bool IsChanged() const { return m_changed != 0; }
    CFontSampleWnd& FontSample() { return m_fontSample; }

    /* --- operations pages override (in this order) -------------------- */
    virtual bool ChooseColor(COLORREF* color, HWND parent);
    virtual bool ReadHexColorEdit(int id, COLORREF* color);
    virtual bool ReadHexColorEditWnd(HWND edit, COLORREF* color);
    virtual bool ReadColorNameCombo(int id, COLORREF* color);
    virtual bool ReadColorNameComboWnd(HWND combo, COLORREF* color);
    virtual bool ReadColorComboSelection(int id, COLORREF* color, bool withAutomatic);
    virtual bool ReadColorComboSelectionWnd(HWND combo, COLORREF* color, bool withAutomatic);
    virtual void DrawColorButton(int id, const DRAWITEMSTRUCT* item, COLORREF color);
    virtual void DrawColorSwatch(HWND button, const DRAWITEMSTRUCT* item, COLORREF color);
    virtual void SetChanged();
    virtual INT_PTR DoModalDialog(COrvPageDialog* dialog);
    virtual int ShowMessage(const wchar_t* text, UINT type, UINT helpId);
    virtual int ShowMessageId(UINT stringId, UINT type, UINT helpId);
    virtual void RebuildPalette();
    virtual void SetHelpContext(DWORD context);
    virtual int GetFocusControlId();
    virtual void RestoreFocus(int id);
    virtual void ReloadOnExchange(bool saving, bool second);
    virtual bool LoadCaptions();
    virtual void SetEditable(bool editable);
    virtual bool IsEditable() const;
    virtual void SelectTab(int tab);
    virtual void ReselectTab();
    virtual int GetCurrentTab() const;
    virtual bool SaveTabState();
    virtual void RestoreTabState();
    virtual int FindTabByData(DWORD data);
    virtual void ShowTab(int tab, bool show);
    virtual void ShowControls(const int* ids, int count, bool show);
    virtual void EnableControls(const int* ids, int count, bool enable);
    virtual void ShowEnableControls(const int* ids, int count, bool show, bool enable);
    virtual void ShowEnableControl(int id, bool show);
    virtual bool GetEditString(int id, std::wstring* text);
    virtual bool GetEditLong(int id, LONG* value);
    virtual void SetEditLong(int id, LONG value);
    virtual bool GetEditDouble(int id, double* value);
    virtual void SetEditDouble(int id, double value);
    virtual bool GetTreeItemText(int item, std::wstring* text, COrvTree* tree = nullptr);
    virtual void SetTreeItemText(int item, const wchar_t* text, COrvTree* tree = nullptr);
    virtual bool GetTreeItemData(int item, DWORD* data, COrvTree* tree = nullptr);
    virtual void SetTreeItemData(int item, DWORD data, COrvTree* tree = nullptr);
    virtual int SelectTreeFirstChild(int item, COrvTree* tree = nullptr);
    virtual int SelectTreeSibling(int item, int fallback, COrvTree* tree = nullptr);
    virtual void ExpandTreeItem(int item, bool expand, COrvTree* tree = nullptr);
    /* The editor families (family_*.cpp): show (and, shown and editable,
     * fill and load), load into the controls (true also marks the page
     * changed) and clear. */
    virtual void ShowBorder(bool show);
    virtual void LoadBorder(bool markChanged);
    virtual void ClearBorder();
    virtual void ShowFont(bool show);
    virtual void LoadFont(bool markChanged);
    virtual void ClearFont();
    virtual void ShowInterior(bool show);
    virtual void LoadInterior(bool markChanged);
    virtual void ClearInterior();
    virtual void ShowLabelText(bool show);
    virtual void LoadLabelText(bool markChanged);
    virtual void ClearLabelText();
    virtual void ShowLocation(bool show);
    virtual void LoadLocation(bool markChanged);
    virtual void ClearLocation();
    virtual void ShowImage(bool show);
    virtual void LoadImage(bool markChanged);
    virtual void ClearImage();
    virtual void ShowLineStyle(bool show);
    virtual void LoadLineStyle(bool markChanged);
    virtual void ClearLineStyle();
    virtual void ShowSymbolStyle(bool show);
    virtual void LoadSymbolStyle(bool markChanged);
    virtual void ClearSymbolStyle();
    /* Loads a family's controls from its object again. */
    virtual void ReloadFamily(int family, bool markChanged);
    virtual void PostExceptionMessage(const COrvException& e, int controlId);
    virtual void PostErrorMessage(UINT stringId, int controlId);

    /* --- what each page class gives ----------------------------------- */
    virtual HRESULT GetPageClassID(CLSID* clsid) = 0;
    virtual void BindObjects() = 0;
    virtual void AttachTabs() = 0;
    virtual void BuildTabs() = 0;
    /* The page's notification routes, ended by an entry with id 0. */
    virtual const OrvPageRoute* GetRoutes() const { return nullptr; }

    /* --- handlers ----------------------------------------------------- */
    void OnTabChange();
    /* True refuses the change. */
    bool OnTreeItemExpanding(const NMTREEVIEWW* info);
    /* The colour a swatch button shows: false for a button that is no swatch. */
    virtual bool SwatchColor(UINT id, COLORREF* color);
    bool OnDrawItem(UINT id, const DRAWITEMSTRUCT* item);

    /* The families' commit handlers (family_*.cpp).  A page routes the
     * families it carries with RouteFamilies; each handler does nothing
     * without its family's object. */
    void OnBorderTypeSelect();
    void OnBorderWidthKillFocus();
    void OnFontButton();
    void OnBackColorButton();
    void OnBackColorSelect();
    void OnBackColorNameKillFocus();
    void OnBackColorEditKillFocus();
    void OnForeColorButton();
    void OnForeColorSelect();
    void OnForeColorNameKillFocus();
    void OnForeColorEditKillFocus();
    void OnLabelTextKillFocus();
    void OnLocationLeft();
    void OnLocationTop();
    void OnLocationWidth();
    void OnLocationHeight();
    void OnLocationLeftDefault();
    void OnLocationTopDefault();
    void OnLocationWidthDefault();
    void OnLocationHeightDefault();
    void OnImageFileKillFocus();
    void OnImageBrowse();
    void OnImageEmbedded();
    void OnImageLayoutSelect();
    void OnImageReset();
    void OnImageMinimumSize();
    void OnImageTransparent();
    void OnLineColorButton();
    void OnLineColorSelect();
    void OnLineColorNameKillFocus();
    void OnLineColorEditKillFocus();
    void OnLinePatternSelect();
    void OnLineWidthKillFocus();
    void OnSymbolColorButton();
    void OnSymbolColorSelect();
    void OnSymbolColorNameKillFocus();
    void OnSymbolColorEditKillFocus();
    void OnSymbolShapeSelect();
    void OnSymbolSizeKillFocus();

    /* The routes of one family's controls, ended by an entry with id 0. */
    static const OrvPageRoute* FamilyRoutes(int family);
    /* The page carries these families (bits 1 << family): their controls'
     * notifications reach the handlers above. */
    void RouteFamilies(unsigned mask) { m_routedFamilies = mask; }

    /* Opens the font dialog on a font object with the chooser's options
     * (COrvFontChooserDialog: 2 hides the colour, 3 also the size); on OK
     * the font takes the chosen font.  True when not cancelled. */
    bool ChooseFontFor(COrvFont* font, unsigned options);

    /* Runs a commit: any failure is shown as a deferred message for the
     * control, and the family is loaded again. */
    template <class F>
    void RunCommit(int controlId, int family, F&& commit)
    {
        try {
            commit();
        } catch (const COrvException& e) {
            PostExceptionMessage(e, controlId);
            ReloadAfterFailure(family);
        } catch (const std::bad_alloc&) {
            PostErrorText(LoadResString(ORV_IDS_NO_MEMORY), controlId);
            ReloadAfterFailure(family);
        } catch (...) {
            PostErrorText(LoadResString(ORV_IDS_INTERNAL_ERROR), controlId);
            ReloadAfterFailure(family);
        }
    }

    void LockUpdates() { m_updateLock++; }
    UINT UnlockUpdates() { return m_updateLock ? --m_updateLock : 0; }
    UINT GetUpdateLock() const { return m_updateLock; }
    void NotifyAllChanged();

    /* Deferred texts waiting for their message (for tests). */
    size_t PendingMessageCount() const { return m_pendingTexts.size(); }

    /* The swatch colour of 278 and 325. */
    COLORREF m_swatchColor = (COLORREF)-1;

protected:
    /* Whether a chart-editor element is shown: always at design time and
     * without a control, else as the control says. */
    bool IsEditorElementShown(long element) const;
    /* Empties the tab control and adds the tabs whose element is shown;
     * the others get ShowTabKind with false. */
    void AddTabs(const TabDef* tabs, int count);
    /* Shows or hides the controls of a tab kind (pages with tab tables). */
    virtual void ShowTabKind(DWORD kind, bool show) { (void)kind; (void)show; }
    /* The kind of a tab, or -1. */
    long TabKind(int tab) const;
    /* ShowTab of a page with a tab table: the kind's controls, the help
     * context of its element when shown, then the base. */
    void ShowTableTab(const TabDef* tabs, int count, int tab, bool show);

    bool OnInitDialog() override;
    void OnObjectsChanged() override;
    bool OnHelp(const wchar_t* helpDir) override;
    HRESULT PageIsDirty() override;
    HRESULT PageApply() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    void OnDestroy() override;

    /* The brush of the tab body for a label or button lying on it (set up
     * for `dc`), or null: such controls then take the dialog's own. */
    HBRUSH TabBodyBrush(HWND control, HDC dc);

    /* Takes the control from the page's objects (see pagecontrol.h). */
    void ResolveControl();
    void ReleaseControl();
    /* Places the frame at the control's remembered position. */
    void PlaceFrame();
    HWND FrameWindow() const;

    COrvTabs* m_tabs = nullptr;
    COrvTree* m_tree = nullptr;
    int m_currentTab = 0;
    int m_editable = 1;
    int m_changed = 0;
    UINT m_updateLock = 0;
    CFontSampleWnd m_fontSample;
    DWORD m_helpContextId = 1;
    std::vector<std::wstring> m_captions;
    OrvTabState m_savedTabs;

    /* The families' objects: borrowed from the control's object tree, set
     * by the page's BindObjects, never freed by the page. */
    CBorder* m_border = nullptr;
    COrvFont* m_font = nullptr;
    CInterior* m_interior = nullptr;
    CLabel* m_label = nullptr;
    CLocation* m_location = nullptr;
    /* The image of the image family, reached through its dispatch
     * interface ("FileName", "Layout", "IsEmbedded", "HasMinimumSize",
     * "IsTransparent"); borrowed. */
    IDispatch* m_image = nullptr;
    /* Its owner's kind (the image's HasMinimumSize rule). */
    int m_imageOwnerKind = -1;
    CFillStyle* m_fillStyle = nullptr;
    CLineStyle* m_lineStyle = nullptr;
    CSymbolStyle* m_symbolStyle = nullptr;

private:
    void PostErrorText(const std::wstring& text, int controlId);
    /* Runs the handler of the first route of the list for the control's
     * notification; false when none has it. */
    bool RunRoute(const OrvPageRoute* routes, WORD id, WORD code);
    template <class T>
    bool ReadEditNumber(int id, T* value, UINT (*parse)(const std::wstring&, T*));
    void ReloadAfterFailure(int family);
    void ShowDeferred(UINT message, WPARAM wparam, LPARAM lparam);
    void FocusAfterMessage(int controlId);
    COrvTree* TreeOr(COrvTree* tree) const { return tree ? tree : m_tree; }

    /* The font family's font as the sample shows it. */
    class FontSampleSource : public COrvSampleFontSource {
    public:
        HFONT SampleFont() override;
        COrvFont* font = nullptr;
    };
    FontSampleSource m_fontSampleSource;
    COrvTabBody m_tabBody;
    unsigned m_routedFamilies = 0;

    IOrvPageControl* m_control = nullptr;
    /* Held while a box or dialog runs and the focus is put back: the focus
     * changes made for them are no user leaving a control. */
    int m_modalDepth = 0;
    std::map<UINT, std::wstring> m_pendingTexts;
    UINT m_nextTextKey = 1;
};

/* The page captions in load order (string ids). */
extern const UINT ORV_PAGE_CAPTION_IDS[ORV_PAGE_CAPTION_COUNT];

#endif
