// The simulator's course and heading-bug keys, mirrored into the HSI
// course and heading bug of both seats by the key-event hook.
#pragma once

void CourseKeyDown();
void CourseKeyUp();
void HeadingBugKeyUp();
void HeadingBugKeyDown();
