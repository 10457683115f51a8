/* The engine's trace reporter.
 *
 * Every engine fault and trace goes through Orv3dDebugPrintf: it formats the
 * message only when no chart is given or the chart's DEBUG is on, into a
 * bounded buffer (a longer message is cut), and shows it nowhere. The last
 * formatted message is kept so that tests can read it.
 */
#ifndef ORV3D_MESSAGES_H
#define ORV3D_MESSAGES_H

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Size of the trace buffer; longer messages are cut to ORV3D_MESSAGE_SIZE-1. */
#define ORV3D_MESSAGE_SIZE 1024

#if defined(__GNUC__)
#define ORV3D_PRINTF_LIKE(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define ORV3D_PRINTF_LIKE(f, a)
#endif

/* The debug trace: formats only when chart is NULL or its DEBUG is on. */
void Orv3dDebugPrintf(const struct Orv3dGraph *chart, const char *format, ...)
    ORV3D_PRINTF_LIKE(2, 3);
void Orv3dDebugVPrintf(const struct Orv3dGraph *chart, const char *format, va_list args);

/* Reports an engine message (a printf format with its arguments) through the
 * debug trace. To pass a ready text that may hold '%', use "%s". */
void report_message(const struct Orv3dGraph *chart, const char *format, ...)
    ORV3D_PRINTF_LIKE(2, 3);

/* Size of the log of messages since the last clear; what does not fit is cut. */
#define ORV3D_MESSAGE_LOG_SIZE (8 * ORV3D_MESSAGE_SIZE)

/* Test seam: the last formatted message ("" when none since the last clear),
 * the number of messages formatted so far, all messages since the last clear
 * one after the other, and clearing them. */
const char *orv3d_last_message(void);
unsigned long orv3d_message_count(void);
const char *orv3d_message_log(void);
void orv3d_clear_last_message(void);

/* The messages of the resource system, creation and destruction. */
#define ORV3D_MSG_RANGE              "%s must be between %d and %d"
#define ORV3D_MSG_SET_UNKNOWN        "Error in set_resource: Unknown resource"
#define ORV3D_MSG_TEXT_SET_UNKNOWN   "Error in text_set_resource: Unknown resource"
#define ORV3D_MSG_GET_EXPECT_TEXT    "get_resource: Expecting a text resource"
#define ORV3D_MSG_GET_NOT_TEXT       "get_resource: Not expecting a text resource"
#define ORV3D_MSG_GET_UNKNOWN_TYPE   "get_resource: Unknown resource type"
#define ORV3D_MSG_SETVALUES_TYPE     "Orv3dSetValues: Unknown resource type"
#define ORV3D_MSG_TEXTSETVALUES_TYPE "Orv3dTextSetValues: Unknown resource type"
#define ORV3D_MSG_GETVALUES_TYPE     "Orv3dGetValues: Unknown resource type"
#define ORV3D_MSG_TEXTGETVALUES_TYPE "Orv3dTextGetValues: Unknown resource type"
#define ORV3D_MSG_BAD_DISTN_TABLE    "Corrupted distn table: Not changed"
#define ORV3D_MSG_CREATING           "Creating Quorlane Plexa graph %ld.\n"
#define ORV3D_MSG_DESTROYING         "Destroying Quorlane Plexa graph %ld attached to window %ld.\n"

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_MESSAGES_H */
