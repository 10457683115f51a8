// data_dialogs_fixture.h -- what the tests of the data dialogs share: a data
// object bound to a stand-in control's real chart, the pages' seams and the
// grid's message boxes recorded, and small drivers for dialogs opened
// modeless from their templates.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "../page_fixture.h"
#include "fake_control.h"
#include "grid/wvgrid.h"
#include "objects/data.h"
#include "pages/pagedialog.h"
#include "pages/tabledata.h"

// Hears what a chart group hears of its data.
class QuietDataOwner : public COrvCmdTarget, public COrvDataOwner {
public:
    void SyncChartStyles(BOOL) override {}
    void NotifyLevelsChanged() override {}
};

// The grid's message boxes, recorded (never shown).
struct GridBoxes {
    std::vector<std::string> texts;
    static GridBoxes*& current()
    {
        static GridBoxes* b = nullptr;
        return b;
    }
    GridBoxes()
    {
        current() = this;
        old_ = WvGridSetMessageHook([](HWND, const char* text, const char*, UINT) {
            current()->texts.push_back(text ? text : "");
            return IDOK;
        });
    }
    ~GridBoxes()
    {
        WvGridSetMessageHook(old_);
        current() = nullptr;
    }

private:
    WvGridMessageHook old_;
};

class DataDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        data = static_cast<CData*>(CData::Create());
        data->Init(control.get(), &owner, control->chart, 12, -1);
        source = std::make_unique<COrvDataSource>(data);
        parent = fresh_parent().hwnd;
    }
    void TearDown() override
    {
        source.reset();
        data->Init(nullptr, nullptr, nullptr, -1, -1);
        data->ExternalRelease();
        control.reset();
    }

    // A regular grid of rows x columns with value (r, c) = r * 100 + c.
    void Grid(long rows, long columns, int layout = 1)
    {
        data->ChangeLayout(layout);
        data->SetRowCount(rows);
        data->SetColumnCount(columns);
        COrvDataBatch batch(data);
        for (long r = 1; r <= rows; ++r)
            for (long c = 1; c <= columns; ++c)
                data->SetDataValue(r, c, r * 100.0 + c);
    }
    // Point data with the given number of points per series.
    void Points(const std::vector<int>& counts)
    {
        data->ChangeLayout(3);
        data->SetNumSeries(0);
        data->SetNumSeries((long)counts.size());
        for (size_t s = 0; s < counts.size(); ++s)
            for (int p = 0; p < counts[s]; ++p)
                data->GetPointSeriesAt((long)s)->AddInternal(s * 10.0 + p, p * 2.0, p * 3.0);
        data->GetEngineData(FALSE);
    }
    double Z(long series, long point)
    {
        double x, y, z;
        data->GetPointSeriesAt(series - 1)->GetItemAt(point - 1)->GetXYZ(&x, &y, &z);
        return z;
    }
    int Refreshes() const
    {
        int n = 0;
        for (const std::string& c : control->calls)
            n += c == "Refresh";
        return n;
    }

    static void Command(HWND dialog, int id)
    {
        HWND item = GetDlgItem(dialog, id);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)(id == IDOK || id == IDCANCEL ? nullptr : item));
        pump(1);
    }
    static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
    // Text typed into an edit as the user types it (the edit marked modified).
    static void TypeInto(HWND edit, const std::string& text)
    {
        SetWindowTextA(edit, text.c_str());
        SendMessageA(edit, EM_SETMODIFY, TRUE, 0);
    }
    static std::string Text(HWND window)
    {
        char buf[256] = {};
        GetWindowTextA(window, buf, sizeof buf);
        return buf;
    }

    std::unique_ptr<FakeControl> control;
    QuietDataOwner owner;
    CData* data = nullptr;
    std::unique_ptr<COrvDataSource> source;
    HWND parent = nullptr;
    SeamRecorder seams;
    GridBoxes gridBoxes;
};
