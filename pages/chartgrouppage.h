/* CChartGroupPropPage: the page of the control's chart group.  Its tabs
 * edit the chart type with the contour and elevation switches (General),
 * the two data objects (Data), the row and column labels (Labels), the
 * four elevation colours (Elevation), the data path (Internet) and, for
 * the chart type shown, its own settings.  Every edit is written to its
 * object at once.  Without a chart group (item 1 of the control's
 * ChartGroups cannot be had) the page binds nothing and edits nothing. */
#ifndef ORV_PAGES_CHARTGROUPPAGE_H
#define ORV_PAGES_CHARTGROUPPAGE_H

#include "pages/orvproppage.h"

class CBar;
class CChartGroup;
class CDataColor;
class CSurface;
class CContour;
class CData;
class CElevation;
class CLabel;
class CLabelCollection;

extern "C" const CLSID CLSID_OrvChartGroupPropPage;

const UINT ORV_IDD_CHARTGROUP_PAGE = 149;

/* Tab kinds (the tabs' data). */
enum OrvChartGroupTab {
    ORV_CGTAB_GENERAL = 0,
    ORV_CGTAB_DATA = 1,
    ORV_CGTAB_LABELS = 2,
    ORV_CGTAB_ELEVATION = 3,
    ORV_CGTAB_INTERNET = 4,
    ORV_CGTAB_SURFACE = 100,
    ORV_CGTAB_SCATTER = 101,
    ORV_CGTAB_BAR = 102,
    ORV_CGTAB_BAR_COLORS = 103
};

/* Controls of the page. */
enum {
    ORV_IDC_CG_CHARTTYPE = 312,
    ORV_IDC_CG_ZONEMETHOD = 314,
    ORV_IDC_CG_ISCONTOURED = 316,
    ORV_IDC_CG_ISZONED = 317,
    ORV_IDC_CG_HASDROPLINES = 318,
    ORV_IDC_CG_ISMESHED = 319,
    ORV_IDC_CG_ISTRANSPARENT = 320,
    ORV_IDC_CG_ISSHADED = 321,
    ORV_IDC_CG_ELEV_RGB = 324,
    ORV_IDC_CG_ELEV_SWATCH = 325,
    ORV_IDC_CG_ELEV_NAME = 327,
    ORV_IDC_CG_ELEV_TREE = 328,
    ORV_IDC_CG_DATA_TREE = 329,
    ORV_IDC_CG_LOAD = 330,
    ORV_IDC_CG_SAVE = 331,
    ORV_IDC_CG_SMOOTH = 332,
    ORV_IDC_CG_LAYOUT = 334,
    ORV_IDC_CG_ROWS_LABEL = 335,
    ORV_IDC_CG_ROWS = 336,
    ORV_IDC_CG_COLUMNS_LABEL = 337,
    ORV_IDC_CG_COLUMNS = 338,
    ORV_IDC_CG_ENTER_DATA = 339,
    ORV_IDC_CG_LABEL_TREE = 340,
    ORV_IDC_CG_LABEL_ADD = 341,
    ORV_IDC_CG_LABEL_REMOVE = 342,
    ORV_IDC_CG_LABEL_TEXT = 343,
    ORV_IDC_CG_LABEL_TEXT_LABEL = 344,
    ORV_IDC_CG_LABEL_COUNT = 345,
    ORV_IDC_CG_EDIT_DATA = 482,
    ORV_IDC_CG_EDIT_ROW = 483,
    ORV_IDC_CG_EDIT_COLUMN = 484,
    ORV_IDC_CG_DATAPATH = 491,
    ORV_IDC_CG_TABS = 310,
    ORV_IDC_CG_ISSOLID = 214,
    ORV_IDC_CG_ROWMESH = 215,
    ORV_IDC_CG_COLUMNMESH = 216,
    ORV_IDC_CG_ROWMESHFILTER = 219,
    ORV_IDC_CG_COLUMNMESHFILTER = 220,
    ORV_IDC_CG_ROWFORMAT = 259,
    ORV_IDC_CG_ROWSPACING = 261,
    ORV_IDC_CG_COLUMNFORMAT = 264,
    ORV_IDC_CG_COLUMNSPACING = 265,
    ORV_IDC_CG_BAR_TREE = 266,
    ORV_IDC_CG_BAR_ADD = 267,
    ORV_IDC_CG_BAR_REMOVE = 268,
    ORV_IDC_CG_BAR_COUNT = 269,
    ORV_IDC_CG_BAR_RGB = 277,
    ORV_IDC_CG_BAR_SWATCH = 278,
    ORV_IDC_CG_BAR_NAME = 280
};

/* How a colour is committed: the swatch's colour dialog, a name picked
 * from the list, a name typed, or hex colour text typed. */
enum OrvColorCommit { ORV_COLOR_BUTTON, ORV_COLOR_SELECT, ORV_COLOR_NAME, ORV_COLOR_EDIT };

class CChartGroupPropPage : public COrvOlePropertyPage {
public:
    CChartGroupPropPage();
    ~CChartGroupPropPage() override;

    HRESULT GetPageClassID(CLSID* clsid) override;
    void BindObjects() override;
    void AttachTabs() override;
    void BuildTabs() override;
    void ShowTab(int tab, bool show) override;
    const OrvPageRoute* GetRoutes() const override;

    /* For tests and the handlers. */
    CChartGroup* ChartGroup() const { return m_group; }
    CData* EditedData() const { return m_data; }
    long CurrentSeries() const { return m_currentSeries; }
    int ElevationColorIndex() const { return m_elevColor; }
    COrvTabs& Tabs() { return m_tabControl; }
    COrvTree& LabelTree() { return m_labelTree; }
    COrvTree& DataTree() { return m_dataTree; }
    COrvTree& ElevationTree() { return m_elevTree; }
    COrvTree& BarColorTree() { return m_barTree; }
    int FixedTabCount() const { return m_fixedTabs; }

    /* ---- commit handlers (routed) ---- */
    void OnChartType();
    void OnIsContoured();
    void OnIsZoned();
    void OnZoneMethod();
    void OnIsMeshed();
    void OnIsShaded();
    void OnIsTransparent();
    void OnHasDropLines();
    void OnLayout();
    void OnRows();
    void OnColumns();
    void OnLoad();
    void OnSave();
    void OnSmooth();
    void OnEnterData();
    void OnEditData();
    void OnEditRow();
    void OnEditColumn();
    void OnLabelText();
    void OnLabelAdd();
    void OnLabelRemove();
    void OnDataPath();
    void OnElevColorButton();
    void OnElevColorSelect();
    void OnElevColorNameKillFocus();
    void OnElevColorEditKillFocus();
    void OnSurfaceCheck();
    void OnRowMeshFilter();
    void OnColumnMeshFilter();
    void OnRowFormat();
    void OnColumnFormat();
    void OnRowSpacing();
    void OnColumnSpacing();
    void OnBarColorAdd();
    void OnBarColorRemove();
    void OnBarColorButton();
    void OnBarColorSelect();
    void OnBarColorNameKillFocus();
    void OnBarColorEditKillFocus();

protected:
    void DoDataExchange(bool saving) override;
    void OnObjectsChanged() override;
    bool OnNotify(NMHDR* header, LRESULT* result) override;

private:
    /* A page caption by its string id. */
    const std::wstring& CaptionOf(UINT id) const;
    /* Shows or hides the controls of a tab kind (enabled by the rules). */
    void ShowKind(DWORD kind, bool show);
    void AddChartTypeTabs();
    void DeleteChartTypeTabs();
    bool ElementVisible(long element);
    void FillDataTree();
    void FillElevationTree();
    void FillLabelTree();
    void LoadGeneral();
    void LoadData();
    void LoadLabels();
    void LoadElevation();
    void LoadScatter();
    void LoadSurface();
    void LoadBar();
    void LoadBarColors();
    void FillBarColorTree();
    CDataColor* SelectedBarColor(int* item = nullptr);
    void SetBarColor(COLORREF color);
    void OnMeshFilter(bool rows);
    void OnBarFormat(bool rows);
    void OnBarSpacing(bool rows);
    void ReloadCurrentTab();
    void EnableDataButtons(bool show);
    bool DataHoldsValues() const;
    long SpacingCount(bool rows) const;
    /* The elevation colour chosen in the tree, and its write. */
    long ElevationColor();
    void SetElevationColor(COLORREF color);
    /* The colour commit rules, for one colour with its writer and its
     * tab's load. */
    void CommitColor(OrvColorCommit how, int editId, int comboId, COLORREF current,
                     void (CChartGroupPropPage::*write)(COLORREF), void (CChartGroupPropPage::*reload)());
    void CommitElevationColor(OrvColorCommit how);
    void CommitBarColor(OrvColorCommit how);
    void RunTable(int kind);
    /* Rows or columns typed into 336 or 338. */
    void ApplyCount(bool rows);
    /* The labels tree's selection: collection, parent item and label. */
    CLabel* SelectedLabel(int* item = nullptr);
    CLabelCollection* SelectedCollection(int* parent = nullptr);
    void UpdateLabelCount();
    bool Check(int id) const;
    void SetCheck(int id, bool on);

    COrvTree m_barTree;
    COrvTree m_dataTree;
    COrvTree m_elevTree;
    COrvTree m_labelTree;
    COrvTabs m_tabControl;
    CData* m_data = nullptr;
    IDispatch* m_chartGroups = nullptr;
    CChartGroup* m_group = nullptr;
    CContour* m_contour = nullptr;
    CElevation* m_elevation = nullptr;
    CBar* m_bar = nullptr;
    CSurface* m_surface = nullptr;
    CLabelCollection* m_labels = nullptr;
    int m_labelParent = -1;
    int m_elevColor = 0;
    int m_fixedTabs = 0;
    long m_currentSeries = 1;
};

#endif
