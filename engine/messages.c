/* The engine's trace reporter: bounded formatting, shown nowhere, the last
 * message and the messages since the last clear kept for inspection. */
#include <stdio.h>
#include <string.h>

#include "messages.h"

/* Provided with the chart state record: 1 when the chart's DEBUG is on. */
int orv3d_debug_on(const struct Orv3dGraph *chart);

static char last_message[ORV3D_MESSAGE_SIZE];
static unsigned long message_count;
static char message_log[ORV3D_MESSAGE_LOG_SIZE];
static size_t message_log_length;

/* Appends what fits of a message to the log. */
static void log_message(const char *text)
{
    size_t n = strlen(text), room = sizeof message_log - 1 - message_log_length;
    if (n > room)
        n = room;
    memcpy(message_log + message_log_length, text, n);
    message_log_length += n;
    message_log[message_log_length] = '\0';
}

void Orv3dDebugVPrintf(const struct Orv3dGraph *chart, const char *format, va_list args)
{
    if (format == NULL)
        return;
    if (chart != NULL && !orv3d_debug_on(chart))
        return;
    /* vsnprintf cuts a longer message and always terminates it. */
    if (vsnprintf(last_message, sizeof last_message, format, args) < 0)
        last_message[0] = '\0';
    message_count++;
    log_message(last_message);
}

void Orv3dDebugPrintf(const struct Orv3dGraph *chart, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Orv3dDebugVPrintf(chart, format, args);
    va_end(args);
}

void report_message(const struct Orv3dGraph *chart, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    Orv3dDebugVPrintf(chart, format, args);
    va_end(args);
}

const char *orv3d_last_message(void)
{
    return last_message;
}

unsigned long orv3d_message_count(void)
{
    return message_count;
}

const char *orv3d_message_log(void)
{
    return message_log;
}

void orv3d_clear_last_message(void)
{
    last_message[0] = '\0';
    message_count = 0;
    message_log[0] = '\0';
    message_log_length = 0;
}
