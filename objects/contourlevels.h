/* CContourLevels: the z values at which contour lines are drawn and which
 * bound the zones.  Nothing is kept here: the levels are the engine's,
 * either computed over the data's z range (DISTN_METHOD 0, NUM_DISTN_LEVELS
 * of them) or an explicit ascending table (DISTN_METHOD 1, DISTN_TABLE).
 *
 * Every change works on a copy of the current levels, sorted and freed of
 * duplicates here, and writes the method, the count and the table in one
 * call, so the count always equals the table's.  Levels files are read and
 * written through the engine; while the control is marked safe no file is
 * read from a path or written. */
#ifndef ORV_OBJECTS_CONTOURLEVELS_H
#define ORV_OBJECTS_CONTOURLEVELS_H

#include <string>
#include <vector>

#include "objects/dualmember.h"

/* The most levels a chart holds. */
#define ORV_MAX_CONTOUR_LEVELS 100
/* What a level read outside the table gives. */
#define ORV_NO_LEVEL 1e308

class CContourLevels : public COrvCmdTarget {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CContourLevels() = default;
    const IID* GetDispatchIID() const override { return &IID_IContourLevels_Dual; }

    /* The dispatch IsDefault: the engine computes the levels. */
    BOOL GetComputed();
    void SetComputed(BOOL computed);
    long GetNumLevels();
    /* Only while computed (else tqErrorReadOnly, 1); 0 to 100 (else
     * tqErrorOutOfRange, 2). */
    void SetNumLevels(long count);
    void Add(double value);
    void Remove(double value);
    long CalcIndex(double value);
    BOOL Load(const std::wstring& file);
    BOOL Save(const std::wstring& file);
    /* Downloads the file (only "http:" and "https:" while marked safe) into
     * a temporary file that is gone afterwards, and reads it. */
    BOOL LoadURL(const std::wstring& url);
    double GetLevel(const VARIANT* index);
    void SetLevel(const VARIANT* index, double value);

    /* The current levels, ascending (empty when none are obtained). */
    std::vector<double> Levels();

    void PropExchange(CPropExchange* px) override;
    /* At the state of a new chart: 10 computed levels. */
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"ContourLevels"; }

    class XContourLevels : public COrvDualPart<IContourLevels_Dual> {
        ORV_DUAL_OWNER(XContourLevels, IContourLevels_Dual, CContourLevels)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsDefault, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(NumLevels, long)
        STDMETHODIMP Add(double value) override;
        STDMETHODIMP Remove(double value) override;
        STDMETHODIMP CalcIndex(double value, long* index) override;
        STDMETHODIMP Load(BSTR fileName, VARIANT_BOOL* value) override;
        STDMETHODIMP Save(BSTR fileName, VARIANT_BOOL* value) override;
        STDMETHODIMP get_Value(VARIANT index, double* value) override;
        STDMETHODIMP put_Value(VARIANT index, double value) override;
        STDMETHODIMP get__Value(VARIANT index, double* value) override;
        STDMETHODIMP put__Value(VARIANT index, double value) override;
        STDMETHODIMP LoadURL(BSTR urlName, VARIANT_BOOL* value) override;
    };

private:
    /* The explicit table `levels` (sorted and freed of duplicates here)
     * with its count, in one write. */
    void WriteExplicit(std::vector<double> levels);
    /* A copy of the current levels; false when none is obtained. */
    bool CopyLevels(std::vector<double>* levels);
    /* Reads a levels file without the safety check. */
    BOOL LoadFile(const std::wstring& file);

    ORV_OBJECT_PARTS(XContourLevels)
};

#endif
