/* grid_ids.h -- string resources of the data grid window (also read by the
 * resource compiler: plain defines only). */
#ifndef GRID_IDS_H
#define GRID_IDS_H

#define WVGRID_IDS_ERROR_CAPTION 3001
#define WVGRID_IDS_NO_MEMORY     3002
#define WVGRID_IDS_BAD_FLOAT     3022
#define WVGRID_IDS_BAD_NUMBER    3023
#define WVGRID_IDS_READ_ONLY     3024
#define WVGRID_IDS_FILL_ORIGIN   3046

#endif
