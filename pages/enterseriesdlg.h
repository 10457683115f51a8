/* CEnterSeriesDataDlg: "Enter Series Data", single points of point data.
 * The current series and point, the number of points of the series and
 * the point's x, y and z, each written to the data object as soon as its
 * field loses the focus.  A series without points gets one at the hole
 * value when it is chosen.  Data without series cancels the dialog. */
#ifndef ORV_PAGES_ENTERSERIESDLG_H
#define ORV_PAGES_ENTERSERIESDLG_H

#include "pages/dataentrydlg.h"

class CDataCoord;
class CDataCoordCollection;

const UINT ORV_IDD_ENTER_SERIES = 234;
const int ORV_IDC_SERIES_INDEX = 526;
const int ORV_IDC_SERIES_SPIN = 528;
const int ORV_IDC_SERIES_COUNT = 530;
const int ORV_IDC_SERIES_HOLE = 532;
const int ORV_IDC_POINT_INDEX = 527;
const int ORV_IDC_POINT_SPIN = 529;
const int ORV_IDC_POINT_X = 535;
const int ORV_IDC_POINT_Y = 534;
const int ORV_IDC_POINT_Z = 533;

class CEnterSeriesDataDlg : public COrvDataEntryDialog {
public:
    CEnterSeriesDataDlg() : COrvDataEntryDialog(ORV_IDD_ENTER_SERIES) {}
    long CurrentSeries() const { return m_series; }
    long CurrentPoint() const { return m_point; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    void ApplyField(int id) override;
    bool UpDownOf(int upDownId, int* buddyId, long* low, long* high) override;

private:
    /* Takes series `series` (1-based), giving it a point when it has none. */
    void TakeSeries(long series);
    void Refresh();
    void ApplyCount();
    long PointCount() const;
    CDataCoordCollection* Series() const;
    CDataCoord* Point() const;

    long m_series = 1, m_point = 1;
};

#endif
