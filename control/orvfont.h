/* The font object behind every font property of the chart: the header,
 * footer and legend fonts, the axis annotation and axis title fonts, and
 * the font of each chart label.
 *
 * It holds an OLE font and, whenever that font changes, hands the font's
 * Windows font to the engine as the owner's font resource (which copies
 * it), or to the owning chart label.  It keeps one reference on the Windows
 * font it handed over, through the OLE font's handle reference count.  A
 * change a client makes on the OLE font itself (through Font) reaches the
 * chart the same way.
 *
 *     owner kind        resource
 *     2 header          HEADER_FONT
 *     3 footer          FOOTER_FONT
 *     4 legend          LEGEND_FONT
 *     9, 10, 11 axis    owner index 11: AXIS_FONT, 12: AXIS_TITLE_FONT
 *     7 chart label     the label's own text item (COrvFontLabel)
 */
#ifndef ORV_CONTROL_ORVFONT_H
#define ORV_CONTROL_ORVFONT_H

#include <windows.h>
#include <ocidl.h>
#include <olectl.h>
#include <string>

#include "control/orvcmdtarget.h"

/* What a chart label offers its font object. */
class COrvFontLabel {
public:
    /* The label's Windows font (its own, else its text item's), or 0. */
    virtual HFONT GetFontHandle() = 0;
    /* Makes `font` the label's font and applies it to the text item. */
    virtual void SetFontHandle(HFONT font) = 0;

protected:
    ~COrvFontLabel() = default;
};

class COrvFont : public COrvCmdTarget {
public:
    COrvFont();
    ~COrvFont() override;

    /* Binds, then creates the default font (Arial 12) when there is none. */
    int Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind, int ownerIndex) override;
    /* "IsAmbientFont"; then, while it is set, loading takes the host's
     * ambient font; otherwise the font as a whole ("Font", states before
     * 1.1.2) or property by property: "Name", "Size", "Bold", "Italic",
     * "Underline", "Strikethrough", "Weight", "Charset". */
    void PropExchange(CPropExchange* px) override;
    int MapOwnerKind(int ownerKind) override;
    int MapIndex(int ownerIndex) override;
    WORD LookupResourceId(int property, int row, int column) override;
    /* Yes while the font follows the host's ambient font or every property
     * holds its default. */
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"OrvFont"; }

    /* The OLE font's dispatch interface with a reference added, or null. */
    IFontDisp* GetFont();
    /* A copy of `font` becomes the font (none: Arial 12 again), then it is
     * applied.  Clears IsAmbientFont. */
    void SetFont(IDispatch* font);
    /* The engine's current font for this owner (or the label's font). */
    HFONT GetEngineFont();
    /* A font made from the LOGFONT becomes the font and is applied. */
    void SetFromLogFont(const LOGFONTA& logfont);
    void SetFromLogFont(const LOGFONTW& logfont);
    /* The font string of the engine's font for this owner: face, size (when
     * asked and not 0), then ",Bold", ",Italic", ",Underline",
     * ",Strikeout" as they apply; empty when the font has no face name. */
    std::string FontString(BOOL withSize);
    /* The same as a new text (null when empty) the caller frees with
     * FreeFontString; returns its length. */
    int GetFontHandle(BOOL withSize, char** text);
    static void FreeFontString(char* text);
    /* After the label's font changed: a label's font is read back from its
     * Windows font; any other owner's font is applied again. */
    void RefreshFont();
    /* Hands the font to the engine (or the label) again, as after a change;
     * when `ambientChanged` and the font follows the host's ambient font,
     * the host's current ambient font becomes the font first.  Whether the
     * font follows the host stays as it was. */
    void Reapply(bool ambientChanged);

    BOOL GetIsAmbientFont() const { return m_isAmbientFont; }
    /* The OLE font held (no reference added), or null. */
    IFont* HeldFont() const { return m_font; }
    /* The Windows font last handed over (0 when none). */
    HFONT HeldHandle() const { return m_heldHandle; }

    /* The default description: Arial, 12 points, weight 400, character
     * set 1; the "Helv" one serves a font made while loading. */
    static const FONTDESC& DefaultDescription();
    /* A LOGFONT height in 1/10000 point on the screen: |height| x 720000 /
     * the screen's vertical pixels per inch. */
    static CY SizeFromHeight(LONG height);
    static const FONTDESC& LoadDescription();

private:
    class XNotify : public IPropertyNotifySink {
    public:
        explicit XNotify(COrvFont* owner) : m_owner(owner) {}
        STDMETHODIMP QueryInterface(REFIID iid, void** result) override;
        /* The font's connection does not keep its object alive: the font
         * object lives as long as its parent and disconnects first. */
        STDMETHODIMP_(ULONG) AddRef() override { return 2; }
        STDMETHODIMP_(ULONG) Release() override { return 1; }
        STDMETHODIMP OnChanged(DISPID id) override;
        STDMETHODIMP OnRequestEdit(DISPID id) override { return S_OK; }

    private:
        COrvFont* m_owner;
    };

    /* Replaces the held OLE font (which carries its reference), moving the
     * change connection to it. */
    void ReplaceFont(IFont* font);
    /* Gives up the reference on the Windows font handed over. */
    void DropHeldHandle();
    /* A font from the default description when there is none. */
    void EnsureFont();
    /* The host's ambient font (or the default) becomes the font, applied
     * as an ambient font. */
    void TakeAmbientFont();
    /* Hands the current Windows font to the engine or the label. */
    void Apply(bool fromAmbient);
    COrvFontLabel* Label();
    void Connect();
    void Disconnect();
    /* Whether every font property holds its default. */
    bool AtDefaults();
    /* The size to save: the size a load gave while the font still has what
     * it made of it (an OLE font rounds a size to what it can realise, and
     * the rounding does not come back to the same value), else the size the
     * font has. */
    LONGLONG SizeToSave(LONGLONG now) const;

    IFont* m_font;
    BOOL m_isAmbientFont;
    HFONT m_heldHandle;
    DWORD m_cookie;
    bool m_applying;
    XNotify m_xNotify{this};
    /* The size the last load gave and what the font made of it. */
    struct LoadedSize {
        bool valid = false;
        LONGLONG given = 0;
        LONGLONG realised = 0;
    } m_loadedSize;
};

#endif
