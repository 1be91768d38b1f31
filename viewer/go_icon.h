// The Go tool's picture: the letters GO, black on light grey, 16 x 15.
#pragma once

extern const char* const g_goIconXpm[];
