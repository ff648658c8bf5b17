/*
 * Answers the number in `SAMPLE_EDITION`, which the build has to define.
 */
#include "Edition.h"

int orrin::sample::Edition() {
    return SAMPLE_EDITION;
}
