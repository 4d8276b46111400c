// The control height both programs' layouts start from.
#include "common/frame_layout.h"

int ControlHeightFor(int characterHeight, const struct FrameMetrics& system) {
    return characterHeight + 2 * system.cyFrame;
}
