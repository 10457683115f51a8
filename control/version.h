/* The version triple of a saved chart state: major, minor and revision.
 *
 * Triples compare major first, then minor, then the revision; the revision
 * compares as a signed 16-bit number (a stored 0xFFFF counts as -1, below
 * revision 0).
 */
#ifndef ORV_CONTROL_VERSION_H
#define ORV_CONTROL_VERSION_H

#include <windows.h>

class CPropExchange;

class COrvVersion {
public:
    constexpr COrvVersion() : m_major(0), m_minor(0), m_revision(0) {}
    constexpr COrvVersion(WORD major, WORD minor, WORD revision) : m_major(major), m_minor(minor), m_revision(revision)
    {
    }

    WORD Major() const { return m_major; }
    WORD Minor() const { return m_minor; }
    WORD Revision() const { return m_revision; }
    /* Major in the high half, minor in the low half (the stored version word). */
    DWORD Word() const { return ((DWORD)m_major << 16) | m_minor; }

    bool operator<(const COrvVersion& other) const { return Compare(other) < 0; }
    bool operator>(const COrvVersion& other) const { return Compare(other) > 0; }
    bool operator==(const COrvVersion& other) const { return Compare(other) == 0; }
    bool operator!=(const COrvVersion& other) const { return Compare(other) != 0; }

    /* Takes the triple of a state being loaded: major and minor from the
     * exchange's stored version word; the revision is exchanged as the
     * 16-bit "_Revision" (with `defaultRevision`) when the stored version
     * is 1.1 or later, else it is 0.  Outside a loading exchange nothing
     * happens. */
    void Load(CPropExchange* px, short defaultRevision);

private:
    int Compare(const COrvVersion& other) const
    {
        if (m_major != other.m_major)
            return m_major < other.m_major ? -1 : 1;
        if (m_minor != other.m_minor)
            return m_minor < other.m_minor ? -1 : 1;
        short a = (short)m_revision, b = (short)other.m_revision;
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    WORD m_major;
    WORD m_minor;
    WORD m_revision;
};

/* The triples the persistence code and the objects' own exchanges compare
 * with. */
namespace OrvVersions {
constexpr COrvVersion Current(8, 0, 7);   /* what is saved; a newer state is refused */
constexpr COrvVersion V8_0_7(8, 0, 7);
constexpr COrvVersion V8_0_6(8, 0, 6);
constexpr COrvVersion V7_0_3(7, 0, 3);
constexpr COrvVersion V7_0_2(7, 0, 2);
constexpr COrvVersion V6_0_1(6, 0, 1);
constexpr COrvVersion V5_255_0(5, 255, 0);
constexpr COrvVersion V5_0_3(5, 0, 3);
constexpr COrvVersion V5_0_2(5, 0, 2);
constexpr COrvVersion V5_0_1(5, 0, 1);
constexpr COrvVersion V2_0_0(2, 0, 0);
constexpr COrvVersion V1_1_3(1, 1, 3);
constexpr COrvVersion V1_1_2(1, 1, 2);
constexpr COrvVersion V1_1_1(1, 1, 1);
}  // namespace OrvVersions

#endif
