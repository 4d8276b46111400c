// The greys step by 17 as the calibration's verification does; the mid-tones
// are the colour checker's skin, sky and foliage patches in sRGB, colours
// whose errors people notice first.
#include "check/check_chart.h"

const struct CheckPatch CheckChart[CHECK_PATCH_COUNT] = {
    {0, 0, 0, "grey 0"},         {17, 17, 17, "grey 17"},     {34, 34, 34, "grey 34"},
    {51, 51, 51, "grey 51"},     {68, 68, 68, "grey 68"},     {85, 85, 85, "grey 85"},
    {102, 102, 102, "grey 102"}, {119, 119, 119, "grey 119"}, {136, 136, 136, "grey 136"},
    {153, 153, 153, "grey 153"}, {170, 170, 170, "grey 170"}, {187, 187, 187, "grey 187"},
    {204, 204, 204, "grey 204"}, {221, 221, 221, "grey 221"}, {238, 238, 238, "grey 238"},
    {255, 255, 255, "white"},    {255, 0, 0, "red"},          {0, 255, 0, "green"},
    {0, 0, 255, "blue"},         {0, 255, 255, "cyan"},       {255, 0, 255, "magenta"},
    {255, 255, 0, "yellow"},     {115, 82, 68, "dark skin"},  {194, 150, 130, "light skin"},
    {98, 122, 157, "blue sky"},  {87, 108, 67, "foliage"},
};
