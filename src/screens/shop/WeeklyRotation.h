#pragma once

/// Which of `productCount` weekly products is on offer. The next takes over when seven days have passed since the
/// present one was first shown; the settings folder remembers which and when.
int CheckWeeklyProduct(int productCount);
