/* The sample surface a new chart shows: a regular 20 x 20 grid from 1.571
 * to 3.142 in X and Y, values stored row by row (the 20 values of the first
 * row first). */
#ifndef ORV_OBJECTS_DATASAMPLE_H
#define ORV_OBJECTS_DATASAMPLE_H

#define ORV_SAMPLE_ROWS 20
#define ORV_SAMPLE_COLUMNS 20
#define ORV_SAMPLE_ORIGIN 1.571
#define ORV_SAMPLE_STEP 0.08268421052631578

/* ORV_SAMPLE_ROWS x ORV_SAMPLE_COLUMNS values, row by row. */
extern const double kOrvSampleValues[ORV_SAMPLE_ROWS * ORV_SAMPLE_COLUMNS];

#endif
