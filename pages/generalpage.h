/* COrv3dPropPage: the control's general page.  Its tabs: General (the
 * control's switches, loading, saving and resetting the whole chart),
 * Border, Interior and Image (the control's own, through the editor
 * families) and About (version text, title and links). */
#ifndef ORV_PAGES_GENERALPAGE_H
#define ORV_PAGES_GENERALPAGE_H

#include <string>

#include "pages/aboutstatics.h"
#include "pages/bitmapbutton.h"
#include "pages/orvproppage.h"
#include "pages/staticlink.h"

class COrv3dCtrl;

/* The tab kinds of the general page. */
enum OrvGeneralTab {
    ORV_GENTAB_GENERAL = 0,
    ORV_GENTAB_BORDER = 1,
    ORV_GENTAB_INTERIOR = 2,
    ORV_GENTAB_IMAGE = 3,
    ORV_GENTAB_ABOUT = 4,
};

/* The About text of a module's version resource: "%s\r\nBuild %s\r\n%s"
 * of its product name, product version and legal notice; empty when the
 * module has no version resource. */
std::wstring OrvAboutText(HMODULE module);

class COrv3dPropPage : public COrvOlePropertyPage {
public:
    COrv3dPropPage();
    ~COrv3dPropPage() override;

    HRESULT GetPageClassID(CLSID* clsid) override;
    void AttachTabs() override;
    void BindObjects() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;
    const OrvPageRoute* GetRoutes() const override;

    const std::wstring& AboutText() const { return m_aboutText; }
    CStaticLink& Link() { return m_link; }

    /* The commit handlers. */
    void OnBatched();
    void OnDoubleBuffered();
    void OnTrueType();
    void OnRotationSelect();
    void OnLoad();
    void OnSave();
    void OnReset();

protected:
    bool OnInitDialog() override;
    void OnObjectsChanged() override;
    void DoDataExchange(bool saving) override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
    void OnDestroy() override;
    void ReloadFamily(int family, bool markChanged) override;
    void ShowTabKind(DWORD kind, bool show) override;

private:
    void ShowGeneral(bool show);
    void LoadGeneral(bool markChanged);
    void ShowAbout(bool show);
    /* After a change of the fonts: everything changed, Apply made possible
     * while batched, and the chart repainted. */
    void FontsChanged();
    COrv3dCtrl* Ctrl() const;
    void ReleaseImage();

    COrvTabs m_tabControl;
    CBitmapButton m_aboutButton;
    CStaticLink m_link;
    CTitleStatic m_title;
    std::wstring m_aboutText;
};

#endif
